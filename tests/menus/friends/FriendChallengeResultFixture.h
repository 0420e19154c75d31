#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FriendFixture.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "menus/friends/FriendChallengeResultMenu.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "support/display/ScreenHost.h"

namespace lobwick::menus::test {

// The result screen made real over FriendTest, with the hub it leads to as a fake. What the baked
// pictures show is read from the art they were baked from, as the tile tests do.
class FriendResultTest : public FriendTest {
  protected:
    std::vector<const char*> fakeScreens() const override { return {"MainMenu", "FriendChallengeMenu"}; }
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("FriendChallengeResultMenu", FriendChallengeResultMenu::factory());
    }

    // A finished challenge: the user "winner" 6-2, the friend "loser" 6-4.
    std::shared_ptr<data::QuickChallenge> finished(const std::string& you = "winner",
                                                   const std::string& friendStatus = "loser") {
        auto c = challenge("complete", you, friendStatus);
        c->serverId = nextServerId++;
        played(*c->you, 6, 2);
        played(*c->friend_, 6, 4);
        return c;
    }
    // A side's score with exact counts: games and points of the side, then of its computer opponent.
    static void scored(data::QuickChallengePlayer& side, int games, int opponentGames, int points,
                       int opponentPoints) {
        side.score = std::make_shared<data::QuickChallengeScore>();
        side.score->player = std::make_shared<data::QuickChallengeSingleScore>(
            data::QuickChallengeSingleScore{1, games, points});
        side.score->opponent = std::make_shared<data::QuickChallengeSingleScore>(
            data::QuickChallengeSingleScore{0, opponentGames, opponentPoints});
    }
    // Stores the challenge as the fetch brings a finished one: shown in the hub.
    int store(const std::shared_ptr<data::QuickChallenge>& c) {
        auto first = *c;
        first.status = "inprogress";
        quick().updateFromServer(first);
        auto last = *c;
        quick().updateFromServer(last);
        c->id = quick().getChallengeIDByServerID(c->serverId);
        EXPECT_GT(c->id, 0);
        return c->id;
    }
    bool inMenu(int id) {
        for (const auto& c : quick().retrieveMenu())
            if (c->id == id) return true;
        return false;
    }

    FriendChallengeResultMenu* open(std::shared_ptr<data::QuickChallenge> c) {
        if (!app) makeApp();
        app->showFriendChallengeResult(std::move(c));
        settle();
        auto* shown = screen<FriendChallengeResultMenu>();
        EXPECT_TRUE(shown) << current();
        return shown;
    }

    // The art a baked child of the screen ("background", "overlay") was baked from.
    std::shared_ptr<platform::DisplayObjectContainer> bakedArt(const std::string& name) {
        auto* view = screen<FriendChallengeResultMenu>();
        auto baked =
            view ? std::dynamic_pointer_cast<engine::UpdateableBitmapSprite>(view->getChildByName(name))
                 : nullptr;
        return baked ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(baked->source) : nullptr;
    }
    std::string text(const std::string& baked, const std::string& path) {
        auto art = bakedArt(baked);
        auto tf = art ? std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(path)) : nullptr;
        return tf ? tf->text() : "<no field " + path + ">";
    }
    // Whether the part is drawn: it and every parent up to the baked art are visible.
    bool drawn(const std::string& baked, const std::string& path) {
        auto art = bakedArt(baked);
        auto part = art ? art->getChildByPath(path) : nullptr;
        if (!part) return false;
        for (platform::DisplayObject* o = part.get(); o && o != art.get(); o = o->parent())
            if (!o->visible()) return false;
        return true;
    }
    // A figure stands there that is a character's end clip, not the art's empty stand-in.
    bool figure(const std::string& name) {
        auto art = bakedArt("background");
        auto part =
            art ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->getChildByName(name))
                : nullptr;
        return part && part->visible() && part->numChildren() > 1;
    }
    // The names of the screen's children, bottom to top.
    std::vector<std::string> layers() {
        std::vector<std::string> out;
        if (auto* view = screen<FriendChallengeResultMenu>())
            for (int i = 0; i < view->numChildren(); ++i)
                out.push_back(view->getChildAt(i)->name());
        return out;
    }
    // The Back key is delivered at the next frame; then the screen change runs to its end.
    void back() {
        host->pressBack();
        host->step();
        settle();
    }
    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }
    bool visible(const std::string& name) { return lobwick::test::findShown(*host, name) != nullptr; }

    std::filesystem::path shot(const std::string& what) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "friends";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(host->stage().stageWidth()) + "x" +
                      std::to_string(host->stage().stageHeight()) + ".png");
    }

    int nextServerId = 700;
};

}  // namespace lobwick::menus::test
