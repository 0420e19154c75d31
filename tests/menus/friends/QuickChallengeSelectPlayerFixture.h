#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/utils/ErrorLog.h"
#include "menus/friends/FriendFixture.h"
#include "menus/friends/PlayerNameListItemRenderer.h"
#include "menus/friends/QuickChallengeSelectPlayer.h"
#include "support/display/ScreenHost.h"
#include "widgets/CentredList.h"

namespace lobwick::menus::test {

// The character picker made real over FriendTest; the hub and the match view are fakes that note
// what they were shown with.
class SelectPlayerTest : public FriendTest {
  protected:
    std::vector<const char*> fakeScreens() const override {
        return {"MainMenu", "FriendChallengeMenu", "GameView"};
    }
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("QuickChallengeSelectPlayer", QuickChallengeSelectPlayer::factory());
    }

    // A stored challenge against a computer opponent of that shipped id (club6 is a woman, club5
    // a man) that the user still has to play; the friend has played with `friendCharacter`
    // unless it is empty.
    std::shared_ptr<data::QuickChallenge> stored(const std::string& opponent = "club5",
                                                 const std::string& friendCharacter = "",
                                                 const std::string& venue = "rolandGarros",
                                                 int difficulty = 3) {
        auto c = challenge("inprogress", "challenged", friendCharacter.empty() ? "challenged" : "played");
        c->opponent = player(opponent);
        c->venue = venue;
        c->difficulty = difficulty;
        c->friend_->imageUrl = "file:///nowhere/sam.png";
        if (friendCharacter.empty()) {
            quick().storeNewChallenge(*c);
        } else {
            // As a fetch brings a challenge the friend has played.
            played(*c->friend_, 6, 4);
            c->friend_->character = player(friendCharacter);
            c->serverId = 700 + static_cast<int>(++fetched);
            quick().updateFromServer(*c);
            c->id = quick().getChallengeIDByServerID(c->serverId);
        }
        EXPECT_GT(c->id, 0);
        return c;
    }

    // Opens the picker for that local id and lets the change end (the screen has started).
    QuickChallengeSelectPlayer* open(int id) {
        if (!app) makeApp();
        app->playQuickChallenge(id);
        settle();
        return picker();
    }
    // Shows the picker and stops once it is prepared, before it has started.
    QuickChallengeSelectPlayer* openPrepared(int id) {
        if (!app) makeApp();
        app->playQuickChallenge(id);
        for (int i = 0; i < 200; ++i) {
            auto* p = picker();
            if (p && p->list() && !p->started()) return p;
            host->step();
        }
        return nullptr;
    }
    int fetched = 0;
    QuickChallengeSelectPlayer* picker() const { return screen<QuickChallengeSelectPlayer>(); }

    int centred() const { return picker() && picker()->list() ? picker()->list()->currentItem : -1; }
    PlayerNameListItemRenderer* row(int index) const {
        if (!picker() || !picker()->list()) return nullptr;
        const auto& rows = picker()->list()->itemRenderers;
        if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
        return dynamic_cast<PlayerNameListItemRenderer*>(rows[static_cast<std::size_t>(index)].get());
    }
    // The stats panel on the screen: the one shown object named "attributes".
    const platform::DisplayObject* shownPanel() { return lobwick::test::findShown(*host, "attributes"); }

    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }
    void back() {
        host->pressBack();
        host->step(2);
    }

    // Leaves only these characters of the gender in the live players database.
    void onlyCharacters(const std::string& gender, const std::vector<std::string>& ids) {
        std::string keep;
        for (const auto& id : ids)
            keep += (keep.empty() ? "'" : ", '") + id + "'";
        onLivePlayers("DELETE FROM friends WHERE pack = '" + gender + "'" +
                      (keep.empty() ? std::string() : " AND playerId NOT IN (" + keep + ")"));
    }
    void onLivePlayers(const std::string& sql) {
        const auto live = dir / "players.db";
        ASSERT_TRUE(std::filesystem::exists(live)) << live;
        data::Database d(live, data::OpenMode::ReadWrite);
        d.exec(sql);
    }

    bool reported(const std::string& part) const {
        for (const auto& [title, message] : reports())
            if (title.find(part) != std::string::npos || message.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path shot(const std::string& what) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "friends";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(host->stage().stageWidth()) + "x" +
                      std::to_string(host->stage().stageHeight()) + ".png");
    }
};

}  // namespace lobwick::menus::test
