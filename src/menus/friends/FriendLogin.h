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

    // The steps after a session opened, short of opening the hub: the service fetches the
    // challenges of the next user record and the login is reported then (the wait is the
    // service's and outlives the screen; a failed record leaves it waiting, and a later login
    // replaces it), and the login is logged.
    static void afterLogin(data::StoreManager* stores);
};

}  // namespace lobwick::menus
