/*
 * Feeds simulated pointer and key input to a Stage and checks how each kind of control turns it
 * into hits, tosses and a swipe direction. The `would` calls only look at a request, while `isHit`
 * and `tossBall` use it up, except on the keyboard, where arrows stay set until cleared. Pointer
 * swipes run from the first point of a gesture to the last, with y turned over so that up is
 * positive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/UserControl.h"
#include "engine/core/UserControlOptions.h"
#include "engine/core/UserKeyboardControl.h"
#include "engine/core/UserMouseControl.h"
#include "engine/core/UserTouchControl.h"
#include "engine/core/UserTrackpadControl.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace lobwick::engine {
namespace {

using platform::Point;
using platform::Stage;
using platform::Keyboard::down;
using platform::Keyboard::left;
using platform::Keyboard::right;
using platform::Keyboard::up;

// Runs each test once per method code, which `GetParam()` hands to the factory. The order of the
// members matters: `stage` and `control` are initialised from the ones declared above them.
struct PointerControls : ::testing::TestWithParam<int> {
    // Shared, as the host holds it: the stage's own presses are tracked through weak pointers.
    std::shared_ptr<Stage> stagePtr = std::make_shared<Stage>();
    Stage& stage = *stagePtr;
    std::shared_ptr<UserControl> control = makeUserControl(GetParam(), stage);
};

// Touch and mouse answer alike.
TEST_P(PointerControls, OnePressIsOneRequestAndTheSwipeFollowsTheFinger) {
    EXPECT_TRUE(control->isAttached());
    EXPECT_FALSE(control->wouldHit());

    stage.pointerDown(100, 300);
    EXPECT_TRUE(control->wouldHit());
    EXPECT_TRUE(control->wouldToss());
    EXPECT_TRUE(control->wouldHit()) << "peeking never consumes";
    EXPECT_TRUE(control->isHit());
    EXPECT_FALSE(control->isHit()) << "consumed until the next press";
    EXPECT_FALSE(control->tossBall());

    // Toward the top right: positive x and positive y, still tracked after consumption.
    stage.pointerMove(130, 260);
    stage.pointerMove(160, 220);
    // From (100, 300) to (160, 220): x is 160 - 100 = 60 and y is 300 - 220 = 80.
    EXPECT_EQ(control->swipeDirection(), (Point{60, 80}));

    stage.pointerUp(160, 220);
    stage.pointerMove(400, 400);
    EXPECT_EQ(control->swipeDirection(), (Point{60, 80})) << "the finished gesture is kept";
}

TEST_P(PointerControls, ATapBetweenTicksLeavesNothingAndAHeldFingerStaysPending) {
    stage.pointerDown(10, 10);
    stage.pointerUp(10, 10);
    // The finger was lifted before anyone asked, and an unread request does not outlive its press.
    EXPECT_FALSE(control->isHit());
    EXPECT_EQ(control->swipeDirection(), (Point{0, 0}));

    stage.pointerDown(50, 50);
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_TRUE(control->wouldHit());
    stage.pointerMove(80, 20);
    stage.pointerMove(50, 50);
    EXPECT_EQ(control->swipeDirection(), (Point{0, 0})) << "a finger back where it began";
    EXPECT_TRUE(control->tossBall());
}

TEST_P(PointerControls, DetachedControlsHearNothingAndAttachClearsAHeldPress) {
    control->detach();
    control->detach();
    EXPECT_FALSE(control->isAttached());
    stage.pointerDown(10, 10);
    EXPECT_FALSE(control->wouldHit());
    stage.pointerUp(10, 10);

    // Pressed while nothing listens and still held when `attach` comes. The control must start
    // without a request, so only the next press, at (20, 20), counts.
    stage.pointerDown(10, 10);
    control->attach();
    control->attach();  // listening once: one press, one request
    EXPECT_FALSE(control->wouldHit()) << "a press across re-attachment does not count";
    stage.pointerUp(10, 10);
    stage.pointerDown(20, 20);
    EXPECT_TRUE(control->isHit());
    EXPECT_FALSE(control->isHit());

    stage.pointerDown(20, 20);
    control->reset();
    EXPECT_FALSE(control->wouldHit());
    control->ballIsHittable();
}

INSTANTIATE_TEST_SUITE_P(TouchAndMouse, PointerControls,
                         ::testing::Values(UserControlOptions::touch, UserControlOptions::mouse));

TEST(UserTrackpadControl, MovesSwingClicksTossAndAConsumedHitStartsANewGesture) {
    auto stagePtr = std::make_shared<Stage>();
    Stage& stage = *stagePtr;
    UserTrackpadControl pad(stage);

    // On the trackpad, movement with no button down is the swing and a click is the toss. The
    // swipe is 120 - 100 = 20 and 100 - 90 = 10.
    stage.pointerMove(100, 100);
    stage.pointerMove(120, 90);
    EXPECT_TRUE(pad.wouldHit());
    EXPECT_FALSE(pad.wouldToss());
    EXPECT_EQ(pad.swipeDirection(), (Point{20, 10}));

    stage.pointerDown(120, 90);
    stage.pointerUp(120, 90);  // the platform's click
    EXPECT_TRUE(pad.wouldToss());
    EXPECT_TRUE(pad.isHit());
    EXPECT_FALSE(pad.wouldToss()) << "a hit ends the gesture and the toss with it";
    EXPECT_EQ(pad.swipeDirection(), (Point{20, 10})) << "no move since: the consumed gesture";

    // The hit closed the earlier gesture, so (200, 200) is a new start and not a further step from
    // (100, 100): 190 - 200 = -10 and 200 - 230 = -30.
    stage.pointerMove(200, 200);
    stage.pointerMove(190, 230);
    EXPECT_EQ(pad.swipeDirection(), (Point{-10, -30})) << "measured from the first move after the hit";
}

TEST(UserTrackpadControl, AClickSurvivesAttachButNotResetOrBallIsHittable) {
    auto stagePtr = std::make_shared<Stage>();
    Stage& stage = *stagePtr;
    UserTrackpadControl pad(stage);
    auto click = [&] {
        stage.pointerDown(5, 5);
        stage.pointerUp(5, 5);
    };

    click();
    stage.pointerMove(9, 9);
    // Attaching again drops the movement gathered so far but keeps the click, so a toss is pending
    // and a hit is not.
    pad.attach();
    EXPECT_TRUE(pad.wouldToss());
    EXPECT_FALSE(pad.wouldHit());
    EXPECT_TRUE(pad.tossBall());
    EXPECT_FALSE(pad.tossBall());

    click();
    pad.reset();
    EXPECT_FALSE(pad.wouldToss());
    click();
    stage.pointerMove(1, 1);
    pad.ballIsHittable();
    EXPECT_FALSE(pad.wouldToss());
    EXPECT_FALSE(pad.wouldHit());
}

TEST(UserKeyboardControl, ArrowsLatchUntilResetAndNothingConsumes) {
    Stage stage;
    UserKeyboardControl keys(stage);

    stage.keyDown(up);
    stage.keyDown(left);
    stage.keyDown(left);
    stage.keyDown(platform::Keyboard::space);  // not an arrow
    // Left gives x -100 and up gives y 100. The second left adds nothing, because an arrow is
    // either set or not.
    EXPECT_EQ(keys.swipeDirection(), (Point{-100, 100}));
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_TRUE(keys.tossBall());
        EXPECT_TRUE(keys.isHit());
    }

    stage.keyDown(right);
    stage.keyDown(down);
    EXPECT_EQ(keys.swipeDirection(), (Point{0, 0})) << "opposite arrows cancel";
    // A swipe of zero is not the same as no input: the arrows are still set, so a hit is still
    // wanted.
    EXPECT_TRUE(keys.wouldHit());

    keys.reset();
    EXPECT_FALSE(keys.isHit());
    stage.keyDown(down);
    keys.attach();
    EXPECT_FALSE(keys.wouldToss()) << "attach clears the arrows";
    keys.detach();
    stage.keyDown(right);
    EXPECT_FALSE(keys.wouldHit());
}

TEST(UserControlFactory, CodesBuildTheirClassAndUnknownCodesBuildTouch) {
    Stage stage;
    struct Case {
        int code;
        int built;
    };
    // Codes 1 to 4 build the control of the same number; 0, 5 and -7 lie outside and give 1, the
    // touch control.
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{0, 1}, Case{5, 1}, Case{-7, 1}}) {
        auto control = makeUserControl(c.code, stage);
        for (int method = 1; method <= 4; ++method)
            EXPECT_EQ(isControlOfMethod(*control, method), method == c.built) << c.code << " vs " << method;
        EXPECT_FALSE(isControlOfMethod(*control, 9));
    }
}

}  // namespace
}  // namespace lobwick::engine
