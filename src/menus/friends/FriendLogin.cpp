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

// The one follow-up's identity on the user-record signal.
const char kFollowUp = 0;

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
    return n.isSupported && n.isSupported() && n.hasConnection && !n.hasConnection();
}

void FriendLogin::afterLogin(data::StoreManager* stores) {
    if (stores && stores->quickService) {
        // The service is the lifetime to go by: it goes with the store manager, which owns the
        // user service too. A record after that is heard and dropped.
        std::weak_ptr<data::QuickService> service = stores->quickService;
        data::UserService* users = stores->userService.get();
        Facebook::userInfoLoadComplete.remove(&kFollowUp);
        Facebook::userInfoLoadComplete.addOnce(&kFollowUp, [service, users](nativeExtensions::FBFriend user) {
            auto live = service.lock();
            if (!live) return;
            if (user.id.empty()) {
                platform::log::warning("FriendLogin", "a user record without an id: no challenges fetched");
                return;
            }
            live->getChallenges(user.id, "facebook");
            if (users) users->userLoggedIn(user.id);
        });
        Facebook::getUserInfo("me");
    } else {
        platform::log::warning("FriendLogin", "no friend-challenge service: the login is not followed");
    }
    platform::Analytics::main().logEvent("Facebook login", {{"fromSplash", "no"}});
}

bool FriendLogin::followUpWaiting() {
    return Facebook::userInfoLoadComplete.has(&kFollowUp);
}

}  // namespace lobwick::menus
