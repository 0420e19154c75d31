#include <benchmark/benchmark.h>

#include <memory>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Audio.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/core/MessageBus.h"
#include "engine/systems/BallPhysicsSystem.h"
#include "engine/systems/PositionInFiveSystem.h"
#include "platform/ecs/Engine.h"

namespace engine = lobwick::engine;
namespace ecs = lobwick::platform::ecs;
using lobwick::platform::Vector3D;

namespace {

// A ball, the physics and the look-ahead, with a listener on every ball signal as a match has.
struct BallWorld {
    engine::MessageBus bus;
    ecs::Engine world;
    std::shared_ptr<engine::Position> position = std::make_shared<engine::Position>();
    std::shared_ptr<engine::Ball> ball = std::make_shared<engine::Ball>();
    std::shared_ptr<engine::Audio> audio = std::make_shared<engine::Audio>();
    engine::BallPhysicsSystem& physics;
    engine::PositionInFiveSystem& lookAhead;
    int heard = 0;

    BallWorld()
        : physics(world.addSystem(std::make_shared<engine::BallPhysicsSystem>(bus), 4)),
          lookAhead(world.addSystem(std::make_shared<engine::PositionInFiveSystem>(), 5)) {
        auto e = std::make_shared<ecs::Entity>("ball");
        ball->bounciness = 0.7;
        ball->friction = 0.8;
        e->add(position).add(ball).add(audio).add(std::make_shared<engine::Pause>());
        e->add(std::make_shared<engine::PositionInFive>());
        world.addEntity(e);
        bus.bounce.add([this](const Vector3D&, int, bool) { ++heard; });
        bus.hitNet.add([this] { ++heard; });
        bus.hitNetAndOver.add([this] { ++heard; });
        bus.outOfBounds.add([this] { ++heard; });
    }
    // A baseline drive over the net to the far end, where it bounces and runs into the wall.
    void strike() {
        position->point = {0, -39, 3};
        ball->velocity = {4, 110, 12};
        ball->active = true;
        ball->runningAlongGround = false;
        ball->bounces = 0;
        audio->toPlay.clear();
    }
    void step(double dt) {
        physics.update(dt);
        lookAhead.update(dt);
        if (ball->velocity == Vector3D{}) strike();
    }
};

// One physics step and one look-ahead of a ball in flight, most steps with no event.
void BM_BallPhysicsStepPlusLookAhead(benchmark::State& state) {
    BallWorld w;
    w.strike();
    for (auto _ : state) {
        w.step(1.0 / 60);
        benchmark::DoNotOptimize(w.position->point);
    }
    state.counters["events"] = benchmark::Counter(w.heard, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BallPhysicsStepPlusLookAhead);

// The same at the tick's cap, where more steps are split at a net crossing or a bounce.
void BM_BallPhysicsStepPlusLookAhead_CappedStep(benchmark::State& state) {
    BallWorld w;
    w.strike();
    for (auto _ : state) {
        w.step(0.05);
        benchmark::DoNotOptimize(w.position->point);
    }
    state.counters["events"] = benchmark::Counter(w.heard, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BallPhysicsStepPlusLookAhead_CappedStep);

// A step that crosses the net line and lands, split at both.
void BM_BallPhysicsSplitStep_NetAndBounce(benchmark::State& state) {
    BallWorld w;
    for (auto _ : state) {
        w.position->point = {0, -0.12, 3.62};
        w.ball->velocity = {0, 30, -120};
        w.ball->active = true;
        w.audio->toPlay.clear();
        w.physics.update(0.05);
        w.lookAhead.update(0.05);
        benchmark::DoNotOptimize(w.position->point);
    }
}
BENCHMARK(BM_BallPhysicsSplitStep_NetAndBounce);

}  // namespace
