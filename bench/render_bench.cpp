/*
 * Times the drawing of a full stage with no game world behind it. The pictures are rasterised once
 * during the set-up, and each iteration draws the same unchanged stage into a reused buffer.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace lobwick::platform;

namespace {

// With soft the colour fades from opaque at the centre to clear at the rim, so drawing it needs
// blending. Without soft the picture is an opaque gradient and the colour is ignored.
std::shared_ptr<BitmapData> picture(int w, int h, std::uint32_t colour, bool soft) {
    auto shape = std::make_shared<Shape>();
    auto& g = shape->graphics();
    if (soft) {
        g.beginGradientFill(
            Gradient::radial(w / 2.0, h / 2.0, w / 2.0, w / 2.0, h / 2.0, {{0, colour, 1}, {1, colour, 0}}));
        g.drawCircle(w / 2.0, h / 2.0, w / 2.0);
    } else {
        g.beginGradientFill(Gradient::linear(0, 0, 0, h, {{0, 0x3A7D44, 1}, {1, 0x1F4E79, 1}}));
        g.drawRect(0, 0, w, h);
    }
    auto bd = BitmapData::create(w, h);
    bd->draw(*shape);
    return bd;
}

// The live match frame: a full-screen court picture and 30 smaller pictures (players, ball,
// shadows, scoreboard), all unsmoothed on whole pixels at the low quality.
void BM_RenderStage(benchmark::State& state) {
    Stage stage(1334, 750);
    stage.setQuality(Quality::Low);
    stage.addChild(std::make_shared<Bitmap>(picture(1334, 750, 0, false)));
    // One picture is shared by all thirty bitmaps.
    auto sprite = picture(96, 96, 0xFFCC33, true);
    for (int i = 0; i < 30; ++i) {
        auto b = std::make_shared<Bitmap>(sprite);
        // Ten columns by three rows: i = 23 is column 3 of row 2, at x 404 and y 500. The last
        // picture ends at 1268 by 596, inside the stage.
        b->setX(20 + (i % 10) * 128);
        b->setY(60 + (i / 10) * 220);
        stage.addChild(b);
    }
    auto frame = BitmapData::create(1334, 750);
    for (auto _ : state) {
        stage.render(*frame);
        benchmark::DoNotOptimize(frame->data());
    }
}
BENCHMARK(BM_RenderStage)->Unit(benchmark::kMillisecond);

}  // namespace
