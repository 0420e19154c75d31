/*
 * Sets up tests of the friend picker: the real picker is registered with the app, while the
 * screens around it are fakes. A test usually builds its friends as JSON, calls open() to start
 * the app if needed and show the picker, and then works on the rows through the picker's list. The
 * row helpers look up the current picker at each call, so they follow a change of screen.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/friends/FriendChallengeSelectFriendMenu.h"
#include "menus/friends/FriendFixture.h"
#include "menus/friends/SelectFriendItemRenderer.h"
#include "support/display/ScreenHost.h"
#include "widgets/CentredList.h"

namespace lobwick::menus::test {

// The friend picker made real over FriendTest, with the hub and the opponent picker as fakes that
// note what they were shown with.
class FriendSelectTest : public FriendTest {
  protected:
    std::vector<const char*> fakeScreens() const override {
        return {"MainMenu", "FriendChallengeMenu", "QuickChallengeSelectChallenge"};
    }
    void registerScreens(shell::App& a) override {
        a.setScreenFactory(
            "FriendChallengeSelectFriendMenu",
            [](shell::App& app_, const shell::ScreenArgs&) -> std::shared_ptr<shell::ViewContainer> {
                return std::make_shared<FriendChallengeSelectFriendMenu>(&app_.uiTick(), &app_,
                                                                         app_.storeManager());
            });
    }

    // `count` friends "f0".."f<count-1>", the first `installed` of them with the game.
    static nlohmann::json friends(int count, int installed, const std::string& prefix = "f") {
        // For example, friends(3, 1) gives f0 with the game and f1 and f2 without it. Another
        // prefix gives a second set whose ids do not clash with the first.
        auto list = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"id", prefix + std::to_string(i)},
                            {"name", "Friend " + prefix + std::to_string(i)},
                            {"picture", ""},
                            {"installed", i < installed}});
        return list;
    }

    // Uses an app the test has already made, so settings that need one can be changed before the
    // picker opens. The extra steps after settling leave time for answers the picker asked for.
    FriendChallengeSelectFriendMenu& open() {
        if (!app) makeApp();
        app->showChallengeFriendSelect();
        settle();
        host->step(3);
        auto* screen_ = picker();
        EXPECT_TRUE(screen_) << current();
        return *screen_;
    }
    FriendChallengeSelectFriendMenu* picker() const { return screen<FriendChallengeSelectFriendMenu>(); }

    // Without a picker on screen there are 0 rows, which also makes row() answer null for each
    // index.
    int rowCount() const { return picker() ? static_cast<int>(picker()->list()->itemRenderers.size()) : 0; }
    // Null for an index outside the list and for a renderer of another type, so a test should
    // assert the result before using it.
    SelectFriendItemRenderer* row(int index) const {
        if (!picker() || index < 0 || index >= rowCount()) return nullptr;
        return dynamic_cast<SelectFriendItemRenderer*>(
            picker()->list()->itemRenderers[static_cast<std::size_t>(index)].get());
    }
    // Centres row `index` as a drag that settles there would.
    void centre(int index) {
        // The jump has no animation; the steps after it let the list and its rows take up the new
        // position.
        picker()->list()->scrollToIndexInstantly(index);
        host->step(2);
    }

    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }
    bool visible(const std::string& name) { return lobwick::test::findShown(*host, name) != nullptr; }

    std::filesystem::path shot(const std::string& what) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "friends";
        std::filesystem::create_directories(out);
        // The stage size is part of the name, so shots of one screen at several sizes do not
        // overwrite each other: "list" at 1136 by 640 becomes list-1136x640.png.
        return out / (what + "-" + std::to_string(host->stage().stageWidth()) + "x" +
                      std::to_string(host->stage().stageHeight()) + ".png");
    }
};

}  // namespace lobwick::menus::test
