#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/native/NativeExtension.h"
#include "platform/signals/Signal.h"

namespace lobwick::nativeExtensions {

// The social network's native side on the desktop: a session, a login that is accepted, refused,
// fails or never answers, a user and friends, and a request dialog, answered as a phone's native
// side answers (the same methods, messages and payload forms), every message after `delayMs`.
// Without a scenario: no session, a refused login, no user and no friends.
class DesktopFacebook : public platform::native::NativeExtension {
  public:
    enum class Login { accept, refuse, fail, none };

    explicit DesktopFacebook(std::filesystem::path storageDir = {});

    platform::native::NativeValue call(const platform::native::ExtensionContext& context,
                                       const std::string& method,
                                       const platform::native::NativeArgs& args) override;
    void contextCreated(const platform::native::ExtensionContext& context) override;
    void contextDisposed(const platform::native::ExtensionContext& context) override;
    // The "facebook" part of a device scenario; a bad value is reported and skipped, the rest taken.
    bool configure(const nlohmann::json& section, std::string& why) override;

    // What "FB_isSessionOpen" answers. A change while a context is open is announced to it as
    // the phone announces its session's changes.
    void setSession(bool open);
    bool session() const { return _session; }
    void setLogin(Login login) { _login = login; }
    // A user object {"id", "name", "picture"}; none: user requests fail.
    void setUser(std::optional<nlohmann::json> user) { _user = std::move(user); }
    // An array of user objects with "installed"; none: friend-list requests fail.
    void setFriends(std::optional<nlohmann::json> friends) { _friends = std::move(friends); }
    void setRequestDialog(bool completes) { _dialogCompletes = completes; }
    void setDelayMs(int delayMs) { _delayMs = delayMs < 0 ? 0 : delayMs; }

  private:
    void send(const platform::native::ExtensionContext& context, const char* level, std::string code = {});
    std::string userPayload(const nlohmann::json& user) const;

    std::filesystem::path _storageDir;
    bool _session = false;
    bool _failed = false;  // a failed login: user and friend requests fail too
    Login _login = Login::refuse;
    std::optional<nlohmann::json> _user;
    std::optional<nlohmann::json> _friends;
    bool _dialogCompletes = true;
    int _delayMs = 0;
    // The open contexts, each with a listener whose connection tells whether it is still there: a
    // bridge reset disposes contexts without telling their side.
    struct Open {
        const platform::native::ExtensionContext* context;
        platform::Connection alive;
    };
    std::map<std::uint64_t, Open> _contexts;
};

}  // namespace lobwick::nativeExtensions
