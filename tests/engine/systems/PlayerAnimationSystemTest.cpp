/*
 * Checks how PlayerAnimationSystem turns a label into a running clip, moves its picture along and
 * raises the contact and release events. A test writes a label, the next engine update switches to
 * that clip, and later updates add their time and choose the entry to show. The label is the
 * request and currentLabel is what is playing, so the two can differ between updates. Most timings
 * use steps of 0.05 s, one and a half frames of a clip at 30 frames a second, so some pictures are
 * passed over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/components/common/Pause.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/display/AnimationNames.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/systems/PlayerAnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {
namespace {

using platform::BitmapData;

// A clip at 30 frames a second: one picture per entry unless `times` merges some.
std::shared_ptr<BitmapFrames> clip(int frames, std::vector<double> times = {}) {
    std::vector<BitmapFrame> entries;
    if (times.empty())
        for (int i = 0; i < frames; ++i)
            times.push_back(i / 30.0);
    // Each entry gets a bitmap of its own and the offsets (i, -i), so a test can tell from the
    // container which entry is on show.
    for (std::size_t i = 0; i < times.size(); ++i)
        entries.emplace_back(times[i], std::make_shared<BitmapData>(1, 1), static_cast<double>(i),
                             -static_cast<double>(i));
    // The length comes from the frame count, not from the number of entries: clip(10, {0, 0.1,
    // 0.2}) has three pictures but still lasts a third of a second.
    return std::make_shared<BitmapFrames>(std::move(entries), frames / 30.0);
}

class PlayerAnimationTest : public ::testing::Test {
  protected:
    platform::ecs::Engine engine;
    std::shared_ptr<PlayerAnimation> animation = std::make_shared<PlayerAnimation>();
    std::shared_ptr<PlayerEvents> events = std::make_shared<PlayerEvents>();
    std::shared_ptr<Pause> pause = std::make_shared<Pause>();

    void SetUp() override {
        animation->reset();
        // The lengths matter to the tests: wait lasts 1 s, the 10-frame clips 0.333 s, toss 0.4 s
        // and won 0.2 s. There is deliberately no entry for matchWon or runRight, which the test
        // of missing frames relies on.
        animation->animations = {{"wait", clip(30)},        {"runLeft", clip(10)}, {"forehand", clip(10)},
                                 {"smash", clip(10)},       {"toss", clip(12)},    {"won", clip(6)},
                                 {"prepareSmash", clip(1)}, {"backhand", clip(1)}};
        auto player = std::make_shared<platform::ecs::Entity>("player");
        player->add(std::make_shared<Player>()).add(animation).add(events).add(pause);
        engine.addEntity(player);
        engine.addSystem(std::make_shared<PlayerAnimationSystem>(), 6);
    }

    // Index of the entry the container shows in the current animation, -1 for none of them.
    int shown() const {
        // Falls back to an empty list before any animation has started, which leads to -1. Entries
        // are matched by the identity of their bitmap, not by its pixels.
        const auto& frames = animation->animation ? animation->animation->frames : std::vector<BitmapFrame>{};
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].bitmapData == animation->container->bitmapData()) return static_cast<int>(i);
        return -1;
    }
    void play(const std::string& label) {
        // The update of zero seconds makes the switch without using up any time, so ticks counted
        // afterwards start at the beginning of the clip.
        animation->label = label;
        engine.update(0);
    }
    // The tick (1-based) on which a flag first rose, or 0.
    int tickOf(bool PlayerEvents::*flag, int ticks, double dt = 0.05) {
        // Stops on the tick that raised the flag and leaves it up, so the caller can look at the
        // state of that very tick. Ticks are counted from this call, not from the start of the
        // clip.
        for (int t = 1; t <= ticks; ++t) {
            engine.update(dt);
            if (events.get()->*flag) return t;
        }
        return 0;
    }
};

TEST_F(PlayerAnimationTest, TheFirstUpdateStartsWaitingAndDrawsItsFirstPicture) {
    engine.update(0);
    EXPECT_EQ(animation->currentLabel, "wait");
    EXPECT_EQ(animation->totalFrames, 30);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(animation->container->offsetX(), 0);
}

// For the stroke, tick 2 is at 0.1 s on frame 3 and tick 3 at 0.15 s on frame 4 (0.15 * 30 = 4.5),
// where contact is raised. For the toss, tick 4 is at 0.2 s, frame 6.
TEST_F(PlayerAnimationTest, AStrokeRaisesItsContactOnTheThirdTickAndATossItsReleaseOnTheFourth) {
    play("forehand");
    EXPECT_EQ(tickOf(&PlayerEvents::hitBall, 10), 3);
    EXPECT_EQ(animation->animationFrame, 4);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(animation->container->offsetX(), 4);
    EXPECT_EQ(animation->container->offsetY(), -4);
    // Once per run, and only for one tick.
    EXPECT_EQ(tickOf(&PlayerEvents::hitBall, 3), 0);

    play("toss");
    EXPECT_EQ(tickOf(&PlayerEvents::releaseBall, 10), 4);
    EXPECT_EQ(animation->animationFrame, 6);
    EXPECT_FALSE(events->hitBall);
}

TEST_F(PlayerAnimationTest, AMomentWaitsForTheNextDistinctPicture) {
    // Merged frames: the pictures change at 0, 0.1 and 0.2 s only.
    animation->animations["smash"] = clip(10, {0, 0.1, 0.2});
    // Tick 3, at 0.15 s, still shows the picture that began at 0.1 s. Contact comes with the next
    // one at 0.2 s, a tick later than with unmerged frames. The frame number counts entries, so it
    // is 2 here and not 6.
    play("smash");
    EXPECT_EQ(tickOf(&PlayerEvents::hitBall, 10), 4);
    EXPECT_EQ(animation->animationFrame, 2);
}

TEST_F(PlayerAnimationTest, TheWaitLoopWrapsOnTheTwentiethTickCarryingTheTimeLeft) {
    engine.update(0);
    // 19 steps reach 0.95 s, which is frame 28 (28.5 rounded down); frame 29 is skipped and the
    // 20th step wraps.
    for (int t = 1; t < 20; ++t)
        engine.update(0.05);
    EXPECT_EQ(animation->animationFrame, 28);
    engine.update(0.05);
    EXPECT_EQ(animation->animationFrame, 0);
    EXPECT_NEAR(animation->animationTime, 0, 1e-9);
    EXPECT_EQ(shown(), 0);

    // A step past the end shows the entry for the time left over in the same tick.
    play("runLeft");
    engine.update(0.3);
    // The clip lasts 0.333 s, so 0.35 s leaves about 0.017 s, still frame 0. Another 0.05 s makes
    // 0.067 s, frame 2. Dropping the remainder would give frame 1 instead.
    engine.update(0.05);
    EXPECT_NEAR(animation->animationTime, 0.35 - 1.0 / 3, 1e-9);
    EXPECT_EQ(animation->animationFrame, 0);
    engine.update(0.05);
    EXPECT_EQ(animation->animationFrame, 2);
}

TEST_F(PlayerAnimationTest, AStrokeReturnsToWaitingAndOtherAnimationsHoldTheirLastPicture) {
    play("forehand");
    for (int t = 0; t < 6; ++t)
        engine.update(0.05);  // 0.3 s of a 0.333 s clip
    EXPECT_EQ(animation->label, "forehand");
    // At 0.35 s the stroke is over and asks for wait, but the switch happens on the next update.
    // Until then the last picture of the stroke stays up.
    engine.update(0.05);
    EXPECT_EQ(animation->label, "wait");
    EXPECT_EQ(animation->currentLabel, "forehand");
    EXPECT_EQ(shown(), 9);
    engine.update(0.01);
    EXPECT_EQ(animation->currentLabel, "wait");
    // Unlike the loop, a new animation starts from zero: the 0.017 s by which the stroke overran
    // is not carried over.
    EXPECT_EQ(animation->animationTime, 0.01);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(animation->hitDispatched);

    play("won");
    // One second for a clip of 0.2 s: it neither loops nor goes back to waiting.
    for (int t = 0; t < 20; ++t)
        engine.update(0.05);
    EXPECT_EQ(animation->label, "won");
    EXPECT_EQ(shown(), 5);
}

TEST_F(PlayerAnimationTest, AnAnimationOfOneEntryIsShownOnceAndRaisesNoMoment) {
    animation->animations["toss"] = clip(1);
    for (const char* label : {"prepareSmash", "backhand", "toss"}) {
        SCOPED_TRACE(label);
        play(label);
        EXPECT_EQ(shown(), 0);
        EXPECT_EQ(tickOf(&PlayerEvents::hitBall, 10), 0);
        EXPECT_EQ(tickOf(&PlayerEvents::releaseBall, 10), 0);
        // The time stays at zero after all these ticks, so a clip of a single entry is not
        // advanced at all.
        EXPECT_EQ(animation->animationTime, 0);
    }
}

TEST_F(PlayerAnimationTest, APausedPlayerKeepsItsFlagsAndItsTime) {
    play("forehand");
    // Leaves hitBall up, because tickOf() stops on the tick that raises it. The next running
    // update would lower it, which is what the pause must prevent.
    tickOf(&PlayerEvents::hitBall, 3);
    ASSERT_TRUE(events->hitBall);
    const double time = animation->animationTime;
    pause->pause();
    engine.update(0.05);
    EXPECT_TRUE(events->hitBall);
    EXPECT_EQ(animation->animationTime, time);
    pause->resume();
    engine.update(0.05);
    EXPECT_FALSE(events->hitBall);
}

TEST_F(PlayerAnimationTest, ALabelWithoutFramesKeepsTheLastPictureAndIsLoggedOnce) {
    platform::LogCapture logs;
    // Covers both ways of having no frames: matchWon has no entry in the map, while runRight has
    // an entry with an empty clip.
    animation->animations["runRight"] = std::make_shared<BitmapFrames>();
    for (const char* missing : {"matchWon", "runRight"}) {
        SCOPED_TRACE(missing);
        play("runLeft");
        // Moves past the first picture, so that holding the last one can be told from starting the
        // clip again.
        engine.update(0.1);
        const auto picture = animation->container->bitmapData();
        play(missing);
        for (int t = 0; t < 5; ++t)
            engine.update(0.05);
        EXPECT_EQ(animation->container->bitmapData(), picture);
        EXPECT_EQ(animation->currentLabel, missing);
        play("runLeft");
        // Asks for the same missing label a second time after a good one. Two errors in total, one
        // for each label, show that neither this nor the repeated updates log it again.
        play(missing);
    }
    EXPECT_EQ(logs.count(platform::LogLevel::Error), 2u);
    EXPECT_TRUE(logs.contains("matchWon"));

    play("wait");
    EXPECT_EQ(shown(), 0);
}

TEST_F(PlayerAnimationTest, OnlyTheLastOfTwoLabelsSetInOneTickPlays) {
    // The label is a plain field read on the update, so the second write replaces the first before
    // smash can start.
    animation->label = "smash";
    animation->label = "toss";
    engine.update(0.05);
    EXPECT_EQ(animation->currentLabel, "toss");
}

}  // namespace
}  // namespace lobwick::engine
