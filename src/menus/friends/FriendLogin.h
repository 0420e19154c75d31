#pragma once

#include <functional>

namespace lobwick::data {
class StoreManager;
}

namespace lobwick::menus {

// What both social login screens do around a login.
class FriendLogin {
  public:
    FriendLogin() = delete;

    // How the screens ask the network status; tests put in a device that cannot tell.
    struct Network {
        std::function<bool()> isSupported;
        std::function<bool()> hasConnection;
    };
    static Network& network();
    // Back to the device's own network status.
    static void resetNetwork();

    // Known to have no connection. Where the device cannot tell, the login is tried.
    static bool offline();

    // The steps after a session opened, short of opening the hub: follows the next user record
    // (that user's challenges are fetched and the login reported) and logs the login. The
    // follow-up outlives the screen and holds nothing of it; a failed record leaves it waiting
    // for the next one, and a later login replaces it rather than adding a second.
    static void afterLogin(data::StoreManager* stores);
    // Whether a follow-up is waiting for a user record.
    static bool followUpWaiting();
};

}  // namespace lobwick::menus
