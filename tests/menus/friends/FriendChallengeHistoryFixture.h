#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FriendChallengeMenuFixture.h"
#include "engine/utils/ScreenSize.h"
#include "menus/friends/FriendChallengeHistoryMenuRenderer.h"
#include "menus/friends/FriendChallengeHistoryPanelsMenu.h"
#include "menus/friends/OpponentItemRenderer.h"
#include "menus/friends/ScoreItemRenderer.h"
#include "widgets/List.h"

namespace lobwick::menus::test {

// The history screen made real over the hub's fixture, with the hub and the opponent picker as
// fakes.
class FriendHistoryTest : public FriendHubTest {
  protected:
    std::vector<const char*> fakeScreens() const override {
        return {"MainMenu", "FriendChallengeMenu", "QuickChallengeSelectChallenge"};
    }
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("FriendChallengeHistoryPanelsMenu", FriendChallengeHistoryPanelsMenu::factory());
    }

    // Stores a finished challenge as the fetch merges it and takes it off the hub, so the history
    // lists it; answers its local id.
    int past(const std::shared_ptr<data::QuickChallenge>& c) {
        const int id = store(c);
        quick().removeChallengeFromMenu(*c);
        return id;
    }
    // A finished challenge against `friendId`, `age` seconds old, the user winning 6-2 to 4-6.
    std::shared_ptr<data::QuickChallenge> won(std::int64_t age, const std::string& friendId = kFriendId) {
        auto c = challenge("complete", "winner", "loser", age, friendId);
        c->serverId = nextServerId++;
        played(*c->you, 6, 2);
        played(*c->friend_, 4, 6);
        return c;
    }

    // Shows the screen and stops as soon as it has been prepared, before its motions have run.
    FriendChallengeHistoryPanelsMenu& prepared() {
        if (!app) makeApp();
        app->showFriendChallengeHistory();
        for (int i = 0; i < 100 && !(history() && history()->menu()); ++i)
            host->step();
        EXPECT_TRUE(history() && history()->menu()) << current();
        return *history();
    }
    // Shows the screen and lets the opening motions end.
    FriendChallengeHistoryPanelsMenu& openHistory() {
        prepared();
        settle();
        stepMs(1200);
        return *history();
    }
    FriendChallengeHistoryPanelsMenu* history() const { return screen<FriendChallengeHistoryPanelsMenu>(); }

    FriendChallengeHistoryMenuRenderer* scores() const { return history() ? history()->panel(0) : nullptr; }
    FriendChallengeHistoryMenuRenderer* opponents() const {
        return history() ? history()->panel(1) : nullptr;
    }
    template <class Row>
    Row* row(FriendChallengeHistoryMenuRenderer* panel, std::size_t i) const {
        if (!panel || !panel->list() || i >= panel->list()->itemRenderers.size()) return nullptr;
        return dynamic_cast<Row*>(panel->list()->itemRenderers[i].get());
    }
    ScoreItemRenderer* scoreRow(std::size_t i) const { return row<ScoreItemRenderer>(scores(), i); }
    OpponentItemRenderer* opponentRow(std::size_t i) const {
        return row<OpponentItemRenderer>(opponents(), i);
    }
    // The list's offset in layout units.
    static double offset(const FriendChallengeHistoryMenuRenderer& panel) {
        return panel.list()->scrollPos() / engine::ScreenSize::scale;
    }

    // Centres the panel and lets the carousel come to rest.
    void showPanel(int index) {
        history()->menu()->scrollToIndexInstantly(index);
        host->step(3);
    }
    int stored() { return static_cast<int>(quick().retrieveMenu().size()); }
};

}  // namespace lobwick::menus::test
