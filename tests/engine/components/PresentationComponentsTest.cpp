#include <gtest/gtest.h>

#include "engine/components/ball/BounceDisplay.h"
#include "engine/components/ball/FlameTrail.h"
#include "engine/components/match/CourtBlur.h"
#include "engine/components/match/OverlayText.h"
#include "engine/components/match/PauseButtonHeartbeat.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/match/TutorialState.h"
#include "engine/components/player/Pracometer.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;

TEST(BounceDisplay, OnlyTheFirstBounceInPlayMakesAMarkButEveryBounceMovesIt) {
    struct Case {
        int count;
        bool inPlay;
        bool mark;
    };
    const Case cases[] = {
        {1, true, true}, {2, true, false}, {1, false, false}, {0, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        BounceDisplay b;
        b.bounceMessage({2, 30, 0}, c.count, c.inPlay);
        EXPECT_EQ(b.bounce, c.mark) << c.count << " " << c.inPlay;
        EXPECT_EQ(b.bounceLocation, Vector3D(2, 30, 0)) << c.count << " " << c.inPlay;
    }
    BounceDisplay b;
    b.bounceMessage({1, 1, 0}, 1, true);
    b.bounceMessage({4, 5, 0}, 2, true);  // a later bounce clears a mark not yet placed
    EXPECT_FALSE(b.bounce);
    EXPECT_EQ(b.bounceLocation, Vector3D(4, 5, 0));
}

TEST(FlameTrail, FlameAndTrailFlags) {
    FlameTrail f;
    EXPECT_FALSE(f.trailOn || f.flameOn || f.locationSet);
    f.hitBallMessage(true);
    EXPECT_TRUE(f.trailOn && f.flameOn);
    f.locationSet = true;
    f.hitBallMessage(false);  // a plain shot after a flaming one: the trail goes on, unflamed
    EXPECT_TRUE(f.trailOn && f.locationSet);
    EXPECT_FALSE(f.flameOn);
    f.hitBallMessage(true);
    f.flameOff();  // the tape: flame out, trail on
    EXPECT_TRUE(f.trailOn);
    EXPECT_FALSE(f.flameOn);
    f.trailOff();  // the next trail starts afresh
    EXPECT_FALSE(f.trailOn || f.locationSet);
}

TEST(Pracometer, HitOrMissAsksForTheNeedleToMove) {
    for (bool flaming : {false, true}) {
        Pracometer p;
        p.hitOrMiss(flaming);
        EXPECT_TRUE(p.update);
    }
    Pracometer p;
    p.hitOrMiss();
    EXPECT_TRUE(p.update);
}

TEST(Scoreboard, PointCompleteHidesOnlyADrawerThatIsOut) {
    Scoreboard none;
    none.drawerCountdown = 3;
    none.pointComplete();
    EXPECT_TRUE(none.checkForBreak);
    EXPECT_FALSE(none.hideDrawer);
    EXPECT_EQ(none.drawerCountdown, 3);

    Scoreboard out;
    out.drawer =
        std::shared_ptr<platform::DisplayObject>(reinterpret_cast<platform::DisplayObject*>(&out),
                                                 [](platform::DisplayObject*) {});  // any non-null object
    out.drawerCountdown = 3;
    out.pointComplete();
    EXPECT_TRUE(out.checkForBreak);
    EXPECT_TRUE(out.hideDrawer);
    EXPECT_DOUBLE_EQ(out.drawerCountdown, 0.2);
}

TEST(Scoreboard, PointAndGameHandlers) {
    Scoreboard s;
    EXPECT_EQ(s.numDeuces, 1);
    s.shownServeSpeed = s.shownNumDeuces = true;
    s.startPoint();
    EXPECT_FALSE(s.shownServeSpeed || s.shownNumDeuces);
    s.notifyDeuces(3);
    EXPECT_EQ(s.numDeuces, 3);
    for (bool userWon : {true, false}) {
        s.numDeuces = 4;
        s.gameComplete(userWon);
        EXPECT_EQ(s.numDeuces, 1) << userWon;
    }
}

TEST(OverlayText, KeepsTheLatestAnnouncement) {
    OverlayText o;
    EXPECT_EQ(o.message, "");
    o.notifyMessage("overlayFault");
    o.notifyMessage("overlayNet");
    EXPECT_EQ(o.message, "overlayNet");
    o.notifyScore(2, 1, true);
    EXPECT_EQ(o.score1, 2);
    EXPECT_EQ(o.score2, 1);
    EXPECT_TRUE(o.tieBreak);
    o.notifyScore(0, 0, false);  // nothing left to announce
    EXPECT_EQ(o.score1, 0);
    EXPECT_EQ(o.score2, 0);
    EXPECT_FALSE(o.tieBreak);
}

TEST(CourtBlur, TimersStartAtTheirTransitionTimes) {
    CourtBlur c;
    c.blur();
    EXPECT_DOUBLE_EQ(c.blurTime, 0.2);
    c.unBlur();
    EXPECT_DOUBLE_EQ(c.unBlurTime, 0.2);
    c.changeEnds(false);
    EXPECT_DOUBLE_EQ(c.changeEndsTime, CourtBlur::changeEndsTransitionTime);
    EXPECT_DOUBLE_EQ(CourtBlur::changeEndsTransitionTime, 0.2);
}

TEST(PauseButtonHeartbeat, FollowsPauseAndResume) {
    PauseButtonHeartbeat h;
    h.pause();
    EXPECT_TRUE(h.gamePaused);
    h.resume();
    EXPECT_FALSE(h.gamePaused);
    EXPECT_EQ(h.countdown, 0);
}

TEST(TutorialState, PointCompleteWaitsASecondForTheEndCard) {
    TutorialState t;
    t.pointComplete();
    EXPECT_TRUE(t.showEnd);
    EXPECT_EQ(t.countdown, 1);
    EXPECT_FALSE(t.showToss || t.testExit);
}

}  // namespace
}  // namespace lobwick::engine
