#include <cmath>

#include "engine/core/MessageBus.h"
#include "engine/utils/StringsStore.h"
#include "menus/matchView/GameViewFixture.h"
#include "platform/time/TimeSource.h"
#include "shell/RewardedVideos.h"

namespace lobwick::menus::test {
namespace {

class GameViewMulliganTest : public GameViewTest {
  protected:
    shell::StandInRewardedVideos& videos() {
        // The cast is to a reference, so another video service would throw here instead of giving
        // null.
        return dynamic_cast<shell::StandInRewardedVideos&>(app->rewardedVideos());
    }
    // One displayed frame of the match world.
    void matchFrame(double seconds = 0.02) {
        // The clock moves first because the signal carries its reading; otherwise the world would
        // be given the same time twice.
        clock.advance(seconds);
        platform::frameSignal().dispatch(clock.monotonicSeconds());
    }
    GameView& playedMatch(const std::string& mode = "club") {
        auto config = clubMatch();
        config->gameMode = mode;
        GameView& view = startClubMatch(config);
        // A message over the card is closed before Play, as may be needed in the case where
        // onboarding is unfinished.
        if (app->isOverlayVisible()) app->hideHostessOverlay();
        playToStart(view);
        EXPECT_TRUE(view.matchHasStarted());
        return view;
    }
    // The world reports a finished game; its scorecard was built by a pause first.
    void gameFinished(GameView& view, bool userWon) {
        view.pauseGame();
        view.resumeGame();
        view.game()->messageBus().gameComplete.dispatch(userWon);
        matchFrame();
    }
    int mulliganMessages() const {
        int n = 0;
        // Compared with the string table's own entry, so rewording the title does not break the
        // count.
        for (const auto& m : messages)
            n += m == engine::StringsStore::get("HostessMulliganOfferTitle");
        return n;
    }
};

TEST_F(GameViewMulliganTest, TheReplayButtonIsOfferedOnlyAfterOnboardingWhenAllowedAndAVideoIsReady) {
    struct Case {
        const char* name;
        bool onboarded;
        std::string mode;
        // Doubles rather than flags, so that NAN can ask setConfig to delete the row.
        double disabled, allowedOnDaily;
        bool video;
        bool offered;
    } cases[] = {
        {"a club match", true, "club", 0, 0, true, true},
        {"no video ready", true, "club", 0, 0, false, false},
        {"during onboarding", false, "club", 0, 0, true, false},
        {"switched off", true, "club", 1, 0, true, false},
        {"switch never stored", true, "club", NAN, 0, true, true},
        {"a daily match", true, "daily", 0, 0, true, false},
        {"a daily match where allowed", true, "daily", 0, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completeOnboarding(c.onboarded);
        setConfig(
            {{"isMulliganDisabled", c.disabled}, {"isMulliganAllowedOnDailyChallenge", c.allowedOnDaily}});
        videos().setAvailable(c.video);
        GameView& view = playedMatch(c.mode);
        std::vector<bool> told;
        // Declared after told, so the connection is cut before the vector it writes to is
        // destroyed.
        platform::ScopedConnection heard = view.game()->messenger.heard().rewardVideoAvailable.add(
            [&](bool offered) { told.push_back(offered); });
        view.pauseGame();  // a scorecard shows
        // Compares the whole list: the pause must report exactly once, with the expected answer.
        EXPECT_EQ(told, std::vector<bool>{c.offered});
        // The video's own news is passed on with the same rule.
        videos().setAvailable(!c.video);
        // Readiness is flipped and put back, so the last report is for the case's own state. In
        // the plain daily case it goes false, then true, and the offer must still be false.
        videos().setAvailable(c.video);
        EXPECT_EQ(told.back(), c.offered);
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
    }
}

// The cases that must stay silent come first: once the message has been shown, silence would no
// longer prove their rule.
TEST_F(GameViewMulliganTest, TheHostessExplainsTheReplayOnceAfterALostGameOutsideDailyMatches) {
    videos().setAvailable(true);
    {
        GameView& view = playedMatch("daily");
        gameFinished(view, false);
        EXPECT_EQ(mulliganMessages(), 0) << "never in a daily match";
    }
    {
        videos().setAvailable(false);
        GameView& view = playedMatch();
        gameFinished(view, false);
        EXPECT_EQ(mulliganMessages(), 0) << "only with a video ready";
        videos().setAvailable(true);
        gameFinished(view, true);
        EXPECT_EQ(mulliganMessages(), 0) << "only after a lost game";
        gameFinished(view, false);
        EXPECT_EQ(mulliganMessages(), 1);
        EXPECT_EQ(settings().retrieve(data::Id::showedReplayGameMsg), 1);
        // Closed so that an overlay still showing cannot be the reason why the next lost game
        // brings no message.
        app->hideHostessOverlay();
        gameFinished(view, false);
    }
    GameView& later = playedMatch();
    gameFinished(later, false);
    EXPECT_EQ(mulliganMessages(), 1) << "once per install";
}

}  // namespace
}  // namespace lobwick::menus::test
