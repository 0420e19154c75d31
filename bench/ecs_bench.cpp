#include "platform/ecs/Engine.h"
#include "platform/signals/Signal.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace ecs = lobwick::platform::ecs;

namespace {

struct Position {
    double x = 0, y = 0, z = 0;
};
struct Display {
    int layer = 0;
};
struct RenderNode : ecs::Node<RenderNode> {
    Position* position = nullptr;
    Display* display = nullptr;
    static constexpr auto fields = ecs::fields(&RenderNode::position, &RenderNode::display);
};

struct Idle final : ecs::System {
    void update(double) override {}
};

// One update of a match-sized world: 15 entities, 24 systems that do nothing, priorities as a match has them.
void BM_EngineUpdate_15Entities_24IdleSystems(benchmark::State& state) {
    ecs::Engine engine;
    for (int i = 0; i < 15; ++i) {
        auto e = std::make_shared<ecs::Entity>("e" + std::to_string(i));
        e->add(std::make_shared<Position>()).add(std::make_shared<Display>());
        engine.addEntity(std::move(e));
    }
    engine.getNodeList<RenderNode>();
    const int priorities[24] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 4, 5, 5, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7};
    for (int p : priorities)
        engine.addSystem(std::make_shared<Idle>(), p);
    for (auto _ : state)
        engine.update(1.0 / 60);
}
BENCHMARK(BM_EngineUpdate_15Entities_24IdleSystems);

// Walking a family of 15 nodes and touching one field of each.
void BM_NodeListWalk_15(benchmark::State& state) {
    ecs::Engine engine;
    for (int i = 0; i < 15; ++i) {
        auto e = std::make_shared<ecs::Entity>("e" + std::to_string(i));
        e->add(std::make_shared<Position>()).add(std::make_shared<Display>());
        engine.addEntity(std::move(e));
    }
    auto& list = engine.getNodeList<RenderNode>();
    for (auto _ : state) {
        for (RenderNode& n : list)
            n.position->x += 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NodeListWalk_15);

// One dispatch to N listeners; the per-listener cost is the time divided by N (reported as a rate).
void BM_SignalDispatch(benchmark::State& state) {
    lobwick::platform::Signal<double> signal;
    double sum = 0;
    const auto n = state.range(0);
    for (int64_t i = 0; i < n; ++i)
        signal.add([&sum](double v) { sum += v; });
    for (auto _ : state)
        signal.dispatch(1.0);
    benchmark::DoNotOptimize(sum);
    state.counters["ns_per_listener"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SignalDispatch)->Arg(1)->Arg(4)->Arg(16)->Arg(64);

}  // namespace
