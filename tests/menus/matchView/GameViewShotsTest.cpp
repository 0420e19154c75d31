// Screenshots of the match view: the card before Play, the match after its fade, a resumed match
// behind its card; written to build/<preset>/screenshots/matchView/.
#include "menus/matchView/GameViewFixture.h"
#include "platform/display/BitmapData.h"

namespace lobwick::menus::test {
namespace {

class GameViewShots : public GameViewTest {
  protected:
    void matchFrames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1.0 / 30);
            platform::frameSignal().dispatch(clock.monotonicSeconds());
            tick.dispatch(1.0 / 30);
        }
    }
    bool shot(const std::string& name) {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "matchView";
        std::filesystem::create_directories(out);
        return screen.stage->snapshot()->encodePng((out / ("gameview-" + name + ".png")).string());
    }
};

TEST_F(GameViewShots, TheCardTheMatchAndAResumedMatch) {
    GameView& view = startClubMatch();
    matchFrames(30);
    EXPECT_TRUE(shot("card"));
    view.tip()->dispatchPlay();
    matchFrames(2);
    EXPECT_TRUE(shot("loading"));
    matchFrames(60);
    ASSERT_TRUE(view.matchHasStarted());
    EXPECT_TRUE(shot("match"));

    // The same match resumed from its saved rows.
    view.pauseGame();
    auto restored = configurator().getRestartMatchView(false);
    ASSERT_TRUE(restored);
    shell::ScreenArgs args;
    args.restored = restored;
    show([&] { app->showView(app->makeScreen("RestartGameView", args)); });
    matchFrames(30);
    EXPECT_TRUE(shot("resumed"));
}

}  // namespace
}  // namespace lobwick::menus::test
