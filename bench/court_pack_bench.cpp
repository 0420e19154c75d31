// What a change of ends costs the main thread: the far end's court pictures unpacked, and the end
// left behind packed (by the worker), at the phone's and the tablet's stage.
#include <benchmark/benchmark.h>

#include "engine/core/CourtBackgroundCreator.h"
#include "engine/utils/ScreenSize.h"

using namespace lobwick::engine;

namespace {

CourtBackgroundCreator drawnCourt(benchmark::State& state) {
    ScreenSize::init(static_cast<double>(state.range(0)), static_cast<double>(state.range(1)), nullptr, 326);
    CourtBackgroundCreator court(VenueConfig("park", "Hard", "Park1", "Park2"), nullptr);
    court.createDisplays();
    return court;
}

void BM_UnpackCourtEnd(benchmark::State& state) {
    CourtBackgroundCreator court = drawnCourt(state);
    for (auto _ : state) {
        state.PauseTiming();
        court.data2->pack();
        court.blur2->pack();
        state.ResumeTiming();
        court.data2->unpack();
        court.blur2->unpack();
    }
    court.data2->pack();
    court.blur2->pack();
    state.counters["pixels MB"] = 2.0 * court.data2->width() * court.data2->height() * 4 / 1e6;
}
BENCHMARK(BM_UnpackCourtEnd)
    ->Args({1334, 750})
    ->Args({2732, 2048})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PackCourtEnd(benchmark::State& state) {
    CourtBackgroundCreator court = drawnCourt(state);
    for (auto _ : state) {
        court.data2->pack();
        court.blur2->pack();
        state.PauseTiming();
        court.data2->unpack();
        court.blur2->unpack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PackCourtEnd)
    ->Args({1334, 750})
    ->Args({2732, 2048})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
