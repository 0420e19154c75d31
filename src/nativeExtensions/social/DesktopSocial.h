#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/native/NativeExtension.h"

namespace lobwick::nativeExtensions {

// The desktop's share sheet. Without a scenario it is not supported, as the desktop had none.
// A sent post is written to "outbox/" of the storage directory (user-only), one folder a post
// ("post-0001", the next free number): "post.json" with the service, the message, the links and
// the pictures' file names, and each picture as "picture-N.png".
//
// Scenario: {"supported": true, "available": ["twitter", "facebook", "sinaWeibo"],
//            "launch": "send" | "cancel" | "unsupported" | "none"}
//   send: the post is written, then "messageComplete"; cancel: "messageCancelled"; unsupported:
//   "launch" answers false and nothing follows; none: "launch" answers true and nothing follows.
class DesktopSocial : public platform::native::NativeExtension {
  public:
    enum class Launch { send, cancel, unsupported, none };

    explicit DesktopSocial(std::filesystem::path storageDir);

    void contextCreated(const platform::native::ExtensionContext& context) override;
    platform::native::NativeValue call(const platform::native::ExtensionContext& context,
                                       const std::string& method,
                                       const platform::native::NativeArgs& args) override;
    void contextDisposed(const platform::native::ExtensionContext& context) override;
    bool configure(const nlohmann::json& section, std::string& why) override;

    // Test API.
    void setSupported(bool supported) { _supported = supported; }
    // By service id (1 twitter, 2 facebook, 3 sinaWeibo).
    void setAvailable(std::set<std::int32_t> serviceIds) { _available = std::move(serviceIds); }
    void setLaunch(Launch launch) { _launch = launch; }
    std::filesystem::path outbox() const { return _dir / "outbox"; }
    // The folders of the posts written by this stand-in, in order.
    const std::vector<std::filesystem::path>& posts() const { return _posts; }

  private:
    struct Sheet {
        std::int32_t service = 0;
        std::string message;
        std::vector<std::string> urls;
        std::vector<platform::native::NativeValue> pictures;
    };
    bool writePost(const Sheet& sheet);

    std::filesystem::path _dir;
    bool _supported = false;
    std::set<std::int32_t> _available{1, 2, 3};
    Launch _launch = Launch::send;
    std::map<std::uint64_t, Sheet> _sheets;
    std::vector<std::filesystem::path> _posts;
};

}  // namespace lobwick::nativeExtensions
