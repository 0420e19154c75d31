/*
 * Answers whether the device is known to be offline and sets up what follows a successful login.
 * The connection check goes through a replaceable pair of functions held in one static, so a
 * substitute stays in force for every caller until resetNetwork puts the device's own pair back.
 */
#include "menus/friends/FriendLogin.h"

#include <memory>
#include <string>

#include "data/services/QuickService.h"
#include "data/services/StoreManager.h"
#include "data/services/UserService.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/network/NetworkStatus.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"

namespace lobwick::menus {

using nativeExtensions::Facebook;
using nativeExtensions::NetworkStatus;

namespace {

FriendLogin::Network deviceNetwork() {
    return {[] { return NetworkStatus::isSupported(); }, [] { return NetworkStatus::hasConnection(); }};
}

}  // namespace

FriendLogin::Network& FriendLogin::network() {
    static Network n = deviceNetwork();
    return n;
}

void FriendLogin::resetNetwork() {
    network() = deviceNetwork();
}

bool FriendLogin::offline() {
    const Network& n = network();
    // Only a firm no counts as offline: an empty function, or isSupported answering false, gives
    // false here, and hasConnection is not called until support is confirmed.
    return n.isSupported && n.isSupported() && n.hasConnection && !n.hasConnection();
}

void FriendLogin::afterLogin(data::StoreManager* stores) {
    if (stores && stores->quickService) {
        // The service owns the wait: it goes with the store manager, which owns the user
        // service too, so the report never outlives what it reaches.
        data::UserService* users = stores->userService.get();
        stores->quickService->fetchForUser(true, [users](const std::string& id) {
            if (users) users->userLoggedIn(id);
        });
    } else {
        platform::log::warning("FriendLogin", "no friend-challenge service: the login is not followed");
    }
    // Logged on both paths, even when no service was there to follow the login.
    platform::Analytics::main().logEvent("Facebook login", {{"fromSplash", "no"}});
}

}  // namespace lobwick::menus
