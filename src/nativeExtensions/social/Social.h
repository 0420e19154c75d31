#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "nativeExtensions/signals/ExtensionSignal.h"
#include "nativeExtensions/social/SocialEvent.h"
#include "nativeExtensions/social/SocialService.h"
#include "platform/native/NativeValue.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class BitmapData;
}
namespace lobwick::platform::native {
class ExtensionContext;
struct StatusEvent;
}  // namespace lobwick::platform::native

namespace lobwick::nativeExtensions {

// The device's share sheet for one social service: a text, links and pictures handed to it, and
// whether the user sent the post or cancelled it as a SocialEvent on this sheet alone. Where the
// platform has no share sheet (or no native side is installed) every operation answers false and
// no event follows.
class Social {
  public:
    static constexpr const char* extensionId = "com.quillmoor.nativeExtensions.Social";

    // Asked of the native side once, at the first read.
    static bool isSupported();
    // Asked at every call.
    static bool isAvailableForService(const SocialService& service);

    explicit Social(const SocialService& service);
    ~Social();
    Social(const Social&) = delete;
    Social& operator=(const Social&) = delete;

    const SocialService& service() const { return _service; }

    bool setMessage(const std::string& message);
    bool addUrl(const std::string& url);
    bool clearUrls();
    // The picture is copied during the call: the caller may free it as soon as it returns.
    bool addImage(const platform::BitmapData& image);
    bool clearImages();
    bool launch();

    // Listeners by event type (SocialEvent::COMPLETE, SocialEvent::CANCELLED), added and removed
    // by type and handler; a handler added twice for one type is called once.
    template <class T>
    platform::Connection addEventListener(const std::string& type, T* owner,
                                          void (T::*handler)(const SocialEvent&)) {
        return _listeners[type].add(owner, handler);
    }
    template <class T>
    bool removeEventListener(const std::string& type, T* owner, void (T::*handler)(const SocialEvent&)) {
        auto it = _listeners.find(type);
        return it != _listeners.end() && it->second.remove(owner, handler);
    }
    platform::Connection addEventListener(const std::string& type, const void* key,
                                          std::function<void(const SocialEvent&)> handler) {
        return _listeners[type].add(key, std::move(handler));
    }
    bool removeEventListener(const std::string& type, const void* key) {
        auto it = _listeners.find(type);
        return it != _listeners.end() && it->second.remove(key);
    }

    // Back to the state at start: no static context, support asked again and the variant chosen
    // again at the next use (tests, a new run). Sheets that exist keep their own contexts.
    static void reset();

  private:
    bool ask(const char* method);
    bool ask(const char* method, const platform::native::NativeValue& argument);
    void onStatus(const platform::native::StatusEvent& event);

    const SocialService& _service;
    std::shared_ptr<platform::native::ExtensionContext> _context;
    platform::ScopedConnection _status;
    std::map<std::string, ExtensionSignal1<SocialEvent>> _listeners;
};

}  // namespace lobwick::nativeExtensions
