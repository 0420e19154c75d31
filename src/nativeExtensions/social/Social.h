#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/signals/Signal.h"

namespace lobwick::platform {
class BitmapData;
}

namespace lobwick::nativeExtensions {

enum class SocialService { twitter = 1, facebook = 2 };

struct SocialEvent {
    static constexpr const char* COMPLETE = "SocialEvent.COMPLETE";
    static constexpr const char* CANCELLED = "SocialEvent.CANCELLED";
};

// A share sheet for one service. The device's sheet arrives with the device services; until
// then `isSupported` is false on the desktop and a test or demo may install its own sheets.
class Social {
  public:
    virtual ~Social() = default;

    static bool isSupported();
    static std::unique_ptr<Social> create(SocialService service);
    // Replaces the device's sheets; an empty factory restores them.
    using Factory = std::function<std::unique_ptr<Social>(SocialService)>;
    static void install(bool supported, Factory factory);

    virtual SocialService service() const = 0;
    virtual bool setMessage(const std::string& text) = 0;
    // The picture may be freed once the call returns.
    virtual bool addImage(const platform::BitmapData& picture) = 0;
    virtual bool addUrl(const std::string& url) = 0;
    virtual bool launch() = 0;

    // Sent (SocialEvent::COMPLETE) or cancelled (SocialEvent::CANCELLED), after `launch`.
    platform::Signal<const std::string&> done;
};

}  // namespace lobwick::nativeExtensions
