#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/AppConfig.h"
#include "data/db/QuickStore.h"
#include "data/services/QuickService.h"
#include "data/services/StoreManager.h"
#include "data/utils/Date.h"
#include "data/vo/QuickChallenge.h"
#include "nativeExtensions/facebook/DesktopFacebook.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpClient.h"
#include "shell/ShellFakes.h"
#include "support/ShippedAppTest.h"

namespace lobwick::menus::test {

// The application over the shipped content with friend challenges switched on and the social
// network's desktop stand-in (`facebook`) serving the bridge: signed in as `kUserId` with the
// friends a test gives it. The stand-in is installed before the stores are made, because the
// friend-challenge store follows the user record from its construction. The game server is
// unreachable unless a test points it elsewhere.
class FriendTest : public lobwick::test::ShippedAppTest {
  protected:
    static constexpr const char* kUserId = "100";
    static constexpr const char* kFriendId = "200";

    void SetUp() override {
        friendsWas = data::AppConfig::IsFriendsChallengeEnabled;
        savedServer = data::AppConfig::gameServerUrl;
        data::AppConfig::IsFriendsChallengeEnabled = true;
        data::AppConfig::gameServerUrl = "http://127.0.0.1:9";  // nothing listens: requests fail
        platform::net::HttpClient::allowLoopbackHttp = true;
        platform::native::NativeBridge::main().reset();
        platform::native::NativeBridge::main().install(nativeExtensions::Facebook::extensionId, facebook);
        nativeExtensions::Facebook::reset();
        facebook->setSession(true);
        facebook->setLogin(nativeExtensions::DesktopFacebook::Login::accept);
        facebook->setUser(nlohmann::json{{"id", kUserId}, {"name", "Robin Hale"}, {"picture", ""}});
        facebook->setFriends(nlohmann::json::array());
        ShippedAppTest::SetUp();
    }
    void TearDown() override {
        ShippedAppTest::TearDown();
        nativeExtensions::Facebook::reset();
        platform::native::NativeBridge::main().reset();
        platform::net::HttpClient::allowLoopbackHttp = false;
        data::AppConfig::gameServerUrl = savedServer;
        data::AppConfig::IsFriendsChallengeEnabled = friendsWas;
    }

    data::QuickStore& quick() { return *stores->quickStore; }
    data::QuickService& quickService() { return *stores->quickService; }

    // A shipped player profile as a challenge's computer opponent or a side's character.
    std::shared_ptr<engine::PlayerConfig> player(const std::string& shippedId) {
        auto p = stores->playersStore->retrievePlayer(shippedId);
        auto copy = p ? std::make_shared<engine::PlayerConfig>(*p) : std::make_shared<engine::PlayerConfig>();
        copy->userControlled = false;
        return copy;
    }
    // A challenge between the user and `friendId`, `ageSeconds` old, with the statuses given;
    // not stored.
    std::shared_ptr<data::QuickChallenge> challenge(const std::string& status, const std::string& youStatus,
                                                    const std::string& friendStatus,
                                                    std::int64_t ageSeconds = 3600,
                                                    const std::string& friendId = kFriendId) {
        auto c = std::make_shared<data::QuickChallenge>();
        c->status = status;
        c->startTime =
            data::Date::fromSeconds(data::Date::now().time / 1000 - static_cast<double>(ageSeconds));
        c->venue = "wimbledon";
        c->numberOfSets = 1;
        c->difficulty = 2;
        c->opponent = player("club6");
        c->you = std::make_shared<data::QuickChallengePlayer>();
        c->you->id = kUserId;
        c->you->idType = "facebook";
        c->you->name = "Robin Hale";
        c->you->status = youStatus;
        c->friend_ = std::make_shared<data::QuickChallengePlayer>();
        c->friend_->id = friendId;
        c->friend_->idType = "facebook";
        c->friend_->name = "Sam Lowry";
        c->friend_->status = friendStatus;
        return c;
    }
    // A side's finished match: character, racquet colours and score.
    void played(data::QuickChallengePlayer& side, int games, int opponentGames,
                std::uint32_t highlight = 0xd8f5a2, std::uint32_t lowlight = 0x2b8a3e) {
        side.character = player("club5");
        side.racquetHighlightColour = highlight;
        side.racquetLowlightColour = lowlight;
        side.score = std::make_shared<data::QuickChallengeScore>();
        const bool won = games > opponentGames;
        side.score->player = std::make_shared<data::QuickChallengeSingleScore>(
            data::QuickChallengeSingleScore{won ? 1 : 0, games, games * 4});
        side.score->opponent = std::make_shared<data::QuickChallengeSingleScore>(
            data::QuickChallengeSingleScore{won ? 0 : 1, opponentGames, opponentGames * 4});
    }

    std::shared_ptr<nativeExtensions::DesktopFacebook> facebook =
        std::make_shared<nativeExtensions::DesktopFacebook>();
    bool friendsWas = false;
    std::string savedServer;
};

}  // namespace lobwick::menus::test
