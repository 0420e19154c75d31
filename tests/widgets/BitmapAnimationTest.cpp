/*
 * Drives BitmapAnimation and LoadingAnimation by hand: clips of drawn squares are baked into
 * bitmap frames, and a plain Signal of seconds serves as the clock, so time moves only when a test
 * dispatches it. The fixture joins a screen, the clock, one animation and a counter of
 * completions. The tests follow playback to its end or its wrap, jumps by time, the split between
 * the registration point and the bitmap's own place, and the endless spinner. Each test disposes
 * its animation, which takes its listener off the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/display/DisplayTestSupport.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/signals/Signal.h"
#include "widgets/BitmapAnimation.h"
#include "widgets/LoadingAnimation.h"

using namespace lobwick;
using lobwick::tests::display::ScopedScreen;

namespace {

// A square that moves right by `step` units each frame; `still` frames at the start repeat the first.
std::shared_ptr<platform::MovieClip> movingSquare(int frames, double step = 4, int still = 0) {
    auto clip = std::make_shared<platform::MovieClip>();
    for (int i = 0; i < frames; ++i) {
        auto s = std::make_shared<platform::Shape>();
        s->graphics().beginFill(0xFF3366);
        s->graphics().drawRect(0, 0, 10, 10);
        // With still = 4 and step = 4, frames 0 to 3 stand at 0, frame 4 at 4 and frame 5 at 8.
        // With still = 0, frame 0 already stands at step.
        s->setX(i < still ? 0 : (i - still + 1) * step);
        clip->addFrame({s});
    }
    return clip;
}

struct Fixture {
    ScopedScreen screen{1, 1334, 750};
    // Declared before anim, whose initialiser takes its listenable; members are built in this
    // order.
    platform::Signal<double> clock;
    std::shared_ptr<widgets::BitmapAnimation> anim =
        std::make_shared<widgets::BitmapAnimation>(clock.listenable());
    int completes = 0;
    Fixture() {
        // The listener captures this, so the fixture has to stay where it was built.
        anim->animationComplete.add([this] { ++completes; });
    }
    // Sends n separate dispatches, not one long one; the default is one frame at the 30 fps the
    // clips are baked at.
    void ticks(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i)
            clock.dispatch(dt);
    }
};

TEST(BitmapAnimation, TwentyFramesAt30FpsLastTwoThirdsOfASecond) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        Fixture f;
        f.anim->prepareClip(*movingSquare(20), 30);
        EXPECT_EQ(f.anim->totalFrames(), 20u);
        EXPECT_DOUBLE_EQ(f.anim->bitmapFrames()->duration, 20.0 / 30);
        // Preparing bakes the frames but shows none; a picture comes with playFromStart or
        // showTime.
        EXPECT_EQ(f.anim->currentFrame(), nullptr);
        f.anim->loop = loop;
        f.anim->playFromStart();
        // Frame by frame: tick k shows frame k.
        const std::pair<int, unsigned> table[] = {{1, 1}, {5, 6}, {13, 19}};
        // The counts add up, as the animation runs on between rows: 1, then 1 + 5 = 6, then 6 + 13
        // = 19 ticks since the start.
        for (const auto& [n, frame] : table) {
            f.ticks(n);
            EXPECT_EQ(f.anim->animationFrame(), frame);
            EXPECT_TRUE(f.anim->playing);
        }
        EXPECT_EQ(f.completes, 0);
        f.ticks(1);  // reaches 2/3 s
        if (loop) {
            // The 20th tick brings the time to the full duration, which wraps to frame 0 at time 0
            // and reports no completion.
            EXPECT_EQ(f.anim->animationFrame(), 0u);
            EXPECT_DOUBLE_EQ(f.anim->animationTime, 0);
            EXPECT_TRUE(f.anim->playing);
            f.ticks(3);
            EXPECT_EQ(f.anim->animationFrame(), 3u);
            EXPECT_EQ(f.completes, 0);
        } else {
            EXPECT_EQ(f.completes, 1);
            EXPECT_FALSE(f.anim->playing);
            // Played once, the last frame stays up, and ticks after the end neither move it nor
            // report a second completion.
            EXPECT_EQ(f.anim->animationFrame(), 19u);
            EXPECT_EQ(f.anim->bitmapData(), f.anim->bitmapFrames()->frames[19].bitmapData);
            f.ticks(10);
            EXPECT_EQ(f.completes, 1);
            EXPECT_EQ(f.anim->animationFrame(), 19u);
        }
        f.anim->dispose();
    }
}

TEST(BitmapAnimation, JumpsFindTheFrameOfATimeAmongMergedFrames) {
    Fixture f;
    // Frames 1 to 4 are one picture: baked frames start at 0, 4/30, 5/30, ...
    f.anim->prepareClip(*movingSquare(10, 4, 4), 30);
    // Of ten source frames the first four are alike, which leaves 1 + 6 = 7.
    ASSERT_EQ(f.anim->totalFrames(), 7u);
    EXPECT_DOUBLE_EQ(f.anim->bitmapFrames()->frames[1].time, 4.0 / 30);
    const std::pair<double, unsigned> table[] = {
        {0, 0}, {3.9 / 30, 0}, {4.0 / 30, 1}, {6.5 / 30, 3}, {9.0 / 30, 6}};
    // The frame shown is the last one that starts at or before the time: 6.5/30 lies between 6/30,
    // where frame 3 starts, and 7/30, where frame 4 does.
    for (const auto& [t, frame] : table) {
        f.anim->showTime(t);
        EXPECT_EQ(f.anim->animationFrame(), frame) << t;
        EXPECT_FALSE(f.anim->playing);
        EXPECT_DOUBLE_EQ(f.anim->animationTime, t);
    }
    // A stopped animation ignores the clock; play picks up where it stands.
    f.anim->showTime(0);
    f.ticks(5);
    EXPECT_EQ(f.anim->animationFrame(), 0u);
    f.anim->play();
    f.ticks(5);
    // Five ticks from 0 reach 5/30, the start of frame 2; the ticks sent while it was stopped are
    // not caught up.
    EXPECT_EQ(f.anim->animationFrame(), 2u);
    f.anim->stop();
    f.ticks(5);
    EXPECT_EQ(f.anim->animationFrame(), 2u);
    f.anim->showNothing();
    EXPECT_EQ(f.anim->bitmapData(), nullptr);
    EXPECT_EQ(f.anim->currentFrame(), nullptr);
    // Disposed: the clock no longer reaches it.
    f.anim->playFromStart();
    // It is playing at this point, so a listener left on the clock would bring a picture back in
    // the ticks below.
    f.anim->dispose();
    EXPECT_EQ(f.clock.listenable().numListeners(), 0u);
    f.ticks(3);
    EXPECT_EQ(f.anim->bitmapData(), nullptr);
}

TEST(BitmapAnimation, XAndYAreTheRegistrationPoint) {
    Fixture f;
    f.anim->prepareClip(*movingSquare(3, 20), 30);
    f.anim->setX(100);
    f.anim->setY(50);
    // No frame yet: the bitmap stands on the point itself.
    EXPECT_DOUBLE_EQ(f.anim->DisplayObject::x(), 100);
    EXPECT_DOUBLE_EQ(f.anim->DisplayObject::y(), 50);
    f.anim->showTime(2.0 / 30);
    const engine::BitmapFrame* frame = f.anim->currentFrame();
    ASSERT_NE(frame, nullptr);
    // With an offset of 0 the checks below would pass even if the offset were never applied.
    EXPECT_NE(frame->offsetX, 0);
    // The qualified call reads where the bitmap itself is placed; plain x() gives back the point
    // that was set.
    EXPECT_DOUBLE_EQ(f.anim->DisplayObject::x(), 100 + frame->offsetX);
    EXPECT_DOUBLE_EQ(f.anim->DisplayObject::y(), 50 + frame->offsetY);
    EXPECT_DOUBLE_EQ(f.anim->x(), 100);
    EXPECT_DOUBLE_EQ(f.anim->y(), 50);
    // Moving the point keeps the frame's offset.
    f.anim->setX(10);
    EXPECT_DOUBLE_EQ(f.anim->DisplayObject::x(), 10 + frame->offsetX);
    f.anim->showTime(0);
    // A change of frame places the bitmap anew, by the offset of the frame now shown and the same
    // point, 10.
    EXPECT_DOUBLE_EQ(f.anim->DisplayObject::x(), 10 + f.anim->currentFrame()->offsetX);
    f.anim->dispose();
}

TEST(LoadingAnimation, LoopsTheSpinnerAboutItsOrigin) {
    ScopedScreen screen(2, 1334, 750);
    platform::Signal<double> clock;
    auto spinner = std::make_shared<widgets::LoadingAnimation>(clock.listenable());
    EXPECT_TRUE(spinner->loop);
    EXPECT_GT(spinner->totalFrames(), 1u);
    EXPECT_FALSE(spinner->playing);
    spinner->playFromStart();
    const engine::BitmapFrame* first = spinner->currentFrame();
    ASSERT_NE(first, nullptr);
    // Centred on the origin at the UI scale: the disc is 88 units across.
    EXPECT_DOUBLE_EQ(spinner->x(), 0);
    // At a UI scale of 2 the 88 units become 176 pixels, and the bitmap starts half of that to the
    // left of and above the origin.
    EXPECT_NEAR(first->bitmapData->width(), 2 * 88, 3);
    EXPECT_NEAR(first->offsetX, -first->bitmapData->width() / 2.0, 2);
    EXPECT_NEAR(first->offsetY, -first->bitmapData->height() / 2.0, 2);
    int completes = 0;
    spinner->animationComplete.add([&] { ++completes; });
    const double duration = spinner->bitmapFrames()->duration;
    // Adding 0.5 rounds to whole frames, since the cast alone would cut 23.999 to 23. Three full
    // turns then end on frame 0.
    for (int i = 0; i < 3 * static_cast<int>(duration * 30 + 0.5); ++i)
        clock.dispatch(1.0 / 30);
    EXPECT_TRUE(spinner->playing);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(spinner->animationFrame(), 0u);
    spinner->dispose();
}

}  // namespace
