/*
 * Plays a short match without a window and folds what happened into one 64-bit number, so that a
 * whole run can be compared with a single integer. Each call of play builds a world, ticks it at a
 * fixed frame time until enough points are counted, hashes as it goes and takes the world down
 * again. The tests then compare runs with each other and with stored values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/components/ball/Ball.h"
#include "engine/components/common/Position.h"
#include "engine/core/SystemPriorities.h"
#include "engine/systems/PointRunner.h"
#include "engine/systems/SetRunTargetHittingSystem.h"
#include "platform/core/Log.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

// FNV-1a over the bytes of what a match did.
class Hash {
  public:
    void add(double v) {
        // Minus zero equals zero but has another sign bit, so without this -0.0 and 0.0 would hash
        // differently.
        if (v == 0) v = 0;  // one zero
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes)
            _h = (_h ^ b) * 1099511628211ull;
    }
    void add(const platform::Vector3D& v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    std::uint64_t value() const { return _h; }

  private:
    std::uint64_t _h = 14695981039346656037ull;
};

// Computer against computer from seed 7: the hash of the ball's path, the players' places and the
// outcomes of the first points.
class MatchDeterminismTest : public testing::WorldTest {
  protected:
    static constexpr int points = 4;

    // Leaves no world behind, so one test can call it several times and each run starts from a
    // fresh build.
    std::uint64_t play(double frameTime, bool moveThePlanner = false) {
        config->seed = 7;
        platform::LogCapture quiet;
        build(false, true);
        if (moveThePlanner) {
            // Equal priority, other order: the planner after the running.
            auto* planner = engine().getSystem<SetRunTargetHittingSystem>();
            auto kept = std::make_shared<SetRunTargetHittingSystem>();
            engine().removeSystem(*planner);
            engine().addSystem(kept, SystemPriorities::updatePlayer);
        }
        auto& runner = engine().addSystem(std::make_shared<PointRunner>(world->messageBus()),
                                          SystemPriorities::updateMatch);
        world->start();
        Hash hash;
        const platform::Vector3D& ball = component<Position>("ball").point;
        // The tick limit ends a match that gets stuck; the expectation after the loop then fails
        // instead of the test hanging.
        for (int tick = 0; runner.counts().points < points && tick < 100000; ++tick) {
            world->gameTick().dispatch(frameTime);
            // The reference reads the live position, so each tick adds a new sample, and a path
            // that strays for one tick changes the result.
            hash.add(ball);
        }
        EXPECT_EQ(runner.counts().points, points);
        hash.add(component<Position>("player").point);
        hash.add(component<Position>("opponent").point);
        hash.add(component<Ball>("ball").velocity);
        // The counts belong to the runner, so they are read before the world is disposed of.
        const PointRunner::Counts& c = runner.counts();
        for (int n :
             {c.aces, c.winners, c.outs, c.nets, c.faults, c.doubleFaults, c.lets, c.reTosses, c.serverWon})
            hash.add(n);
        world->dispose();
        world.reset();
        return hash.value();
    }
};

TEST_F(MatchDeterminismTest, ASeedAndAFrameTimeFixTheWholeMatch) {
    const std::uint64_t at60 = play(1.0 / 60);
    const std::uint64_t at30 = play(1.0 / 30);
    EXPECT_EQ(at60, play(1.0 / 60));
    // Change these only with a change of behaviour that is meant.
    EXPECT_EQ(at60, 14249739562994015524ull);
    // A frame time of 1/30 has its own value, since the step length shapes the play and the number
    // of samples.
    EXPECT_EQ(at30, 635787508689795763ull);
}

TEST_F(MatchDeterminismTest, TheOrderOfSystemsOfOnePriorityIsPartOfTheGame) {
    EXPECT_NE(play(1.0 / 60, true), play(1.0 / 60));
}

}  // namespace
}  // namespace lobwick::engine
