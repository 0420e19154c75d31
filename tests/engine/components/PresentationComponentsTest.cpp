/*
 * Drives the small presentation components straight through their message handlers and reads the
 * resulting fields, with no renderer or system running. Most handlers only leave a request behind,
 * such as a flag, a countdown or a location, so each check follows directly after the call.
 * Several tests first set a field by hand, so that a handler which leaves it alone can be told
 * from one which resets it. The bitmap-backed components are compared by the identity of their
 * bitmaps, not by pixels.
 */
#include <gtest/gtest.h>

#include "engine/components/ball/BounceDisplay.h"
#include "engine/components/ball/FlameTrail.h"
#include "engine/components/match/CourtBackground.h"
#include "engine/components/match/CourtBlur.h"
#include "engine/components/match/OverlayText.h"
#include "engine/components/match/PauseButtonHeartbeat.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/match/TutorialState.h"
#include "engine/components/player/Pracometer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;

TEST(BounceDisplay, OnlyTheFirstBounceInPlayMakesAMarkButEveryBounceMovesIt) {
    struct Case {
        int count;
        bool inPlay;
        bool mark;
    };
    // A mark needs a count of exactly 1 and a bounce in play. {2, true} and {1, false} each fail
    // one of the two conditions, and a count of 0 earns no mark either.
    const Case cases[] = {
        {1, true, true}, {2, true, false}, {1, false, false}, {0, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        BounceDisplay b;
        b.bounceMessage({2, 30, 0}, c.count, c.inPlay);
        EXPECT_EQ(b.bounce, c.mark) << c.count << " " << c.inPlay;
        EXPECT_EQ(b.bounceLocation, Vector3D(2, 30, 0)) << c.count << " " << c.inPlay;
    }
    // One object takes two messages here, unlike the fresh object per case above, so a mark left
    // over from the first message would show.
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
    // Raised by hand so that the plain shot can be seen to keep it: hitBallMessage changes the
    // flame without restarting the trail, while trailOff clears the location too.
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

TEST(FlameTrail, OwnsATransparentCanvasOfFixedSize) {
    FlameTrail f;
    ASSERT_TRUE(f.data);
    EXPECT_EQ(f.data->width(), 150);
    EXPECT_EQ(f.data->height(), 150);
    EXPECT_EQ(f.data->getPixel32(0, 0), 0u);
    EXPECT_EQ(f.data->getPixel32(149, 149), 0u);
    // f still holds its canvas while the temporary is compared, so equal pointers could only mean
    // a shared canvas.
    EXPECT_NE(FlameTrail().data, f.data);  // one canvas per trail
}

TEST(CourtBackground, ChangeEndsSwapsThePictureBackAndForth) {
    CourtBackground c;
    // Both pictures have the same size and content, so only their pointers tell the two ends
    // apart.
    c.data1 = platform::BitmapData::create(2, 2);
    c.data2 = platform::BitmapData::create(2, 2);
    c.image = std::make_shared<platform::Bitmap>(c.data1);
    const auto image = c.image;
    c.changeEnds();
    EXPECT_EQ(c.image->bitmapData(), c.data2);
    c.changeEnds();
    EXPECT_EQ(c.image->bitmapData(), c.data1);  // two changes show the first end again
    EXPECT_EQ(c.image, image);                  // the same display, another picture

    c.image->setBitmapData(nullptr);  // showing neither: the first end
    c.changeEnds();
    EXPECT_EQ(c.image->bitmapData(), c.data1);
    CourtBackground blank;
    blank.changeEnds();  // no picture yet: nothing to swap
}

TEST(Pracometer, HitOrMissAsksForTheNeedleToMove) {
    for (bool flaming : {false, true}) {
        // A new object for each pass, because nothing lowers update between calls and a flag left
        // from the first pass would hide a failure in the second.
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
    // Any value other than 0.2 would do: it has to survive when there is no drawer and be replaced
    // when there is one.
    none.drawerCountdown = 3;
    none.pointComplete();
    EXPECT_TRUE(none.checkForBreak);
    EXPECT_FALSE(none.hideDrawer);
    EXPECT_EQ(none.drawerCountdown, 3);

    Scoreboard out;
    // Holding a drawer object is what counts as being out, so an empty bitmap is enough.
    out.drawer = std::make_shared<platform::Bitmap>();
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
        // Set again on each pass, since the first reset to 1 would otherwise make the second pass
        // succeed without any work.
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
    // The check above compares with the constant itself and would hold for any value, so the
    // number is pinned separately.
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
    // The handler raises showEnd at once and leaves the wait to the countdown, so a reader of
    // showEnd has to look at both.
    EXPECT_EQ(t.countdown, 1);
    EXPECT_FALSE(t.showToss || t.testExit);
}

}  // namespace
}  // namespace lobwick::engine
