#include <benchmark/benchmark.h>

#include <memory>

#include "CarouselDemo.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

using namespace lobwick;

namespace {

std::shared_ptr<platform::Stage> measuredStage() {
    auto stage = std::make_shared<platform::Stage>(1334, 750, 326);
    engine::ScreenSize::init(stage->stageWidth(), stage->stageHeight(), stage.get(), stage->dpi());
    return stage;
}

// One frame of a finger dragging the carousel of seven baked tiles: the pointer moves, the UI
// clock ticks (the drag step scrolls the window) and the stage is drawn.
void BM_DraggedCarouselFrame(benchmark::State& state) {
    auto stage = measuredStage();
    platform::Signal<double> tick;
    menuview::CarouselDemo demo(*stage, tick.listenable());
    demo.carousel()->scrollToIndexInstantly(3);
    auto frame = platform::BitmapData::create(1334, 750);
    stage->pointerDown(667, 375);
    tick.dispatch(1.0 / 60);
    double x = 667;
    int n = 0;
    for (auto _ : state) {
        // Back and forth across the middle tile, never past an end.
        x += (n++ / 20) % 2 == 0 ? 9 : -9;
        stage->pointerMove(x, 375);
        tick.dispatch(1.0 / 60);
        stage->render(*frame);
        benchmark::DoNotOptimize(frame->data());
    }
    stage->pointerUp(x, 375);
}
BENCHMARK(BM_DraggedCarouselFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same drag as the menus draw it: over a full-stage opaque backdrop that reaches past the
// stage's edges, each frame taken as a snapshot that nobody keeps.
void BM_DraggedCarouselOverBackdropFrame(benchmark::State& state) {
    auto stage = measuredStage();
    auto backdrop = platform::BitmapData::create(1632, 903, 0xFF1E5A3C);
    // Translucent only where the stage never shows it.
    backdrop->fillRect({0, 0, 1632, 40}, 0x80000000);
    auto picture = std::make_shared<platform::Bitmap>(backdrop);
    picture->setX(-149);
    picture->setY(-76);
    stage->addChild(picture);
    platform::Signal<double> tick;
    menuview::CarouselDemo demo(*stage, tick.listenable());
    demo.carousel()->scrollToIndexInstantly(3);
    stage->pointerDown(667, 375);
    tick.dispatch(1.0 / 60);
    double x = 667;
    int n = 0;
    for (auto _ : state) {
        x += (n++ / 20) % 2 == 0 ? 9 : -9;
        stage->pointerMove(x, 375);
        tick.dispatch(1.0 / 60);
        benchmark::DoNotOptimize(stage->snapshot()->data());
    }
    stage->pointerUp(x, 375);
}
BENCHMARK(BM_DraggedCarouselOverBackdropFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Building the carousel: seven tiles made from their art and baked at the UI scale.
void BM_BuildCarousel(benchmark::State& state) {
    auto stage = measuredStage();
    platform::Signal<double> tick;
    for (auto _ : state) {
        menuview::CarouselDemo demo(*stage, tick.listenable());
        benchmark::DoNotOptimize(demo.carousel().get());
    }
}
BENCHMARK(BM_BuildCarousel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
