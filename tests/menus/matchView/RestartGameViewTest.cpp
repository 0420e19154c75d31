/*
 * Checks how a match comes back: from saved data, from data that can't build a world, and after a
 * lost game is replayed. The tests show the screen through the application or dispatch the world's
 * own signal, then look at the current screen, the back screen and the recorded analytics events.
 * The stored match and its backup, both held by the configurator, decide which way a replay goes.
 */
#include "menus/matchView/GameViewFixture.h"

namespace lobwick::menus::test {
namespace {

class RestartGameViewTest : public GameViewTest {
  protected:
    // A club match saved as a killed program leaves it: the rows of a running world, no backup.
    data::RestoredMatchData savedMatch() {
        auto config = clubMatch();
        configurator().configureMatch(*config);
        auto layer = std::make_shared<platform::Sprite>();
        auto world = std::make_shared<engine::Tennis>(layer, nullptr);
        world->initialise(config, false, false);
        // Storing needs the live world, so it comes before dispose. The check is an EXPECT because
        // an ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(configurator().storeMatch(*config, *world));
        world->dispose();
        auto restored = configurator().getRestartMatchView(false);
        EXPECT_TRUE(restored);
        // A failed restore yields empty data instead of reading an empty optional; the test has
        // already been marked as failed.
        return restored.value_or(data::RestoredMatchData{});
    }
};

TEST_F(RestartGameViewTest, AResumedMatchRestartsPausedBehindItsCardWithoutStartEventsOrBackup) {
    const data::RestoredMatchData restored = savedMatch();
    // Without a backup at the start, the same check after the restart shows that the view made
    // none.
    ASSERT_FALSE(configurator().isBackupEnabled());
    ASSERT_EQ(restored.oldView, "ClubMenu");
    // The start-up shows it with no back screen of its own yet.
    app->setOldView(nullptr);
    shell::ScreenArgs args;
    args.restored = restored;
    show([&] { app->showView(app->makeScreen("RestartGameView", args)); });
    auto* view = dynamic_cast<RestartGameView*>(app->currentView());
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->game());
    EXPECT_FALSE(view->isNewMatch());
    EXPECT_TRUE(view->matchHasStarted());
    EXPECT_TRUE(view->playing());
    EXPECT_TRUE(view->game()->playing());
    EXPECT_TRUE(configurator().hasStoredMatch());
    EXPECT_FALSE(configurator().isBackupEnabled());
    EXPECT_EQ(count("Match started"), 0);
    EXPECT_EQ(count("First match started"), 0);
    // Its return screen is the match's own.
    auto* back = dynamic_cast<FakeScreen*>(app->backView());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "ClubMenu");
    // Back is the world's: the match stays.
    pressBack();
    settle();
    EXPECT_EQ(current(), "RestartGameView");
}

TEST_F(RestartGameViewTest, ASavedMatchThatBuildsNoWorldGivesWayToItsReturnScreen) {
    data::RestoredMatchData restored;
    restored.match = clubMatch();
    // With no venue there is no world to build, and the application's old view is cleared below,
    // so the restored oldView is what names the expected screen.
    restored.match->venue = nullptr;
    restored.oldView = "ClubMenu";
    app->setOldView(nullptr);
    shell::ScreenArgs args;
    args.restored = restored;
    show([&] { app->showView(app->makeScreen("RestartGameView", args)); });
    EXPECT_EQ(current(), "ClubMenu");
}

TEST_F(RestartGameViewTest, AWatchedVideoReplaysTheLostGameFromTheBackupOrElseTheWholeMatch) {
    for (bool backup : {true, false}) {
        SCOPED_TRACE(backup ? "with a backup" : "without a backup");
        // Drops the first pass's events, so lastEvent can't find an old "Mulligan used" in the
        // second.
        sink->clear();
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
        GameView& view = startClubMatch();
        // Holds the first view past its replacement. Otherwise the reference could dangle, and a
        // new view at the same address would break the comparison below.
        auto keep = view.shared_from_this();
        playToStart(view);
        ASSERT_TRUE(configurator().isBackupEnabled());
        if (!backup) {
            // clearAll removes the backup, and the match is then stored again by itself, which
            // leaves just the whole match to replay.
            configurator().clearAll();
            configurator().storeMatch(*view.match(), *view.game());
        }
        view.game()->messageBus().loadGame.dispatch();
        settle();
        const auto* used = lastEvent("Mulligan used");
        ASSERT_TRUE(used);
        // With a backup, restart is false and RestartGameView follows; without one, restart is
        // true and a plain GameView follows.
        EXPECT_EQ(used->params.at("restart"), platform::AnalyticsValue(!backup));
        EXPECT_EQ(used->params.at("gameMode"), platform::AnalyticsValue("club"));
        auto* next = matchView();
        ASSERT_TRUE(next);
        EXPECT_NE(next, &view);
        EXPECT_EQ(current(), backup ? "RestartGameView" : "GameView");
        EXPECT_TRUE(next->match()->isReplay);
        // A whole match again starts without Play and without its back button.
        step(6);
        EXPECT_TRUE(next->matchHasStarted());
        auto* back = dynamic_cast<FakeScreen*>(app->backView());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->name, "ClubMenu");
    }
}

}  // namespace
}  // namespace lobwick::menus::test
