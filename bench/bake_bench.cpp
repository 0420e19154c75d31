// Baking both players' 17 animations from their art files, as a match does while it is built, at UI
// scale 1.
#include <benchmark/benchmark.h>

#include "engine/display/AnimationCreator.h"
#include "engine/utils/ScreenSize.h"
#include "platform/core/WorkerPool.h"

using namespace lobwick::engine;

namespace {

PlayerConfig makePlayer(bool female, bool leftHanded, bool twoHanded) {
    PlayerConfig p;
    p.female = female;
    p.leftHanded = leftHanded;
    p.twoHandedBackhand = twoHanded;
    p.hairStyle = female ? "ponytail" : "short";
    p.headGear = female ? "visor" : "cap";
    p.skinColour = 0xD8A47F;
    p.hairColour = 0x3B2416;
    p.hatColour = 0xFFFFFF;
    p.kitColour = 0x1C7ED6;
    p.kitSecondaryColour = 0xF8F9FA;
    return p;
}

void BM_BakeBothPlayers(benchmark::State& state) {
    ScreenSize::scale = 1;
    const PlayerConfig user = makePlayer(false, false, false);
    const PlayerConfig opponent = makePlayer(true, true, true);
    const Racquet racquet("bench");
    std::size_t pictures = 0;
    for (auto _ : state) {
        // As a match does: both players' clips queued on one pool, each read, parsed, built and
        // baked by a worker.
        const AnimationCreator creator;
        lobwick::platform::WorkerPool pool;
        auto farPending = creator.startAnimations(opponent, racquet, 1, 2, pool);
        auto nearPending = creator.startAnimations(user, racquet, -1, 1, pool);
        auto far = farPending->take();
        auto near = nearPending->take();
        state.PauseTiming();
        pictures = 0;
        for (auto* set : {&near, &far})
            for (auto& [label, frames] : *set) {
                pictures += frames->frames.size();
                frames->dispose();
            }
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(pictures);
}
BENCHMARK(BM_BakeBothPlayers)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
