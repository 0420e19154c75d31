/*
 * Times the drawing of one match frame without running the match's own tick. The benchmark builds
 * a whole world on a stage, looks up the render system and the components it needs, and gives both
 * players a still picture. Each iteration then writes new positions straight into those
 * components, runs the render system over them and rasterises the stage into one reused buffer.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "data/config/Venues.h"
#include "engine/Tennis.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Position.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/systems/RenderSystem.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace lobwick;

namespace {

// One match frame at 1334x750: a render pass over the park world, the ball and the players
// moving, then the stage rasterised into the frame buffer.
void BM_MatchFrame(benchmark::State& state) {
    auto stage = std::make_shared<platform::Stage>(1334, 750, 326);
    stage->setQuality(platform::Quality::Low);
    engine::ScreenSize::init(1334, 750, stage.get(), 326);
    auto root = std::make_shared<platform::Sprite>();
    root->setX(engine::ScreenSize::stageCentre.x);
    root->setY(engine::ScreenSize::stageCentre.y);
    stage->addChild(root);
    auto world = std::make_shared<engine::Tennis>(root, nullptr);
    world->initialise(engine::exampleMatchConfig(data::Venues::park), false, false);
    auto& ecs = world->gameEngine();
    auto* render = ecs.getSystem<engine::RenderSystem>();
    auto* ball = ecs.getEntityByName("ball");
    auto* opponent = ecs.getEntityByName("opponent");
    auto* ballDisplay = ball ? ball->get<engine::Display>() : nullptr;
    auto* ballPosition = ball ? ball->get<engine::Position>() : nullptr;
    auto* opponentPosition = opponent ? opponent->get<engine::Position>() : nullptr;
    // SkipWithError only marks the run as failed and does not leave the function, so the return is
    // needed to keep the loop from using null pointers.
    if (!render || !ballDisplay || !ballPosition || !opponentPosition) {
        state.SkipWithError("no world");
        return;
    }
    ballDisplay->visible = true;
    // Both players show a picture, as the animation system would draw them.
    for (const char* name : {"player", "opponent"}) {
        auto* animation = ecs.getEntityByName(name)->get<engine::PlayerAnimation>();
        const auto& wait = animation->animations.at(animation->waitLabel)->frames.front();
        animation->container->setBitmapData(wait.bitmapData);
        // The offsets belong to the same frame as the picture, so the three are set together.
        animation->container->setOffsetX(wait.offsetX);
        animation->container->setOffsetY(wait.offsetY);
    }
    auto& ballAt = ballPosition->point;
    auto& opponentAt = opponentPosition->point;
    // Made once, outside the loop, so its allocation is not part of the timing.
    platform::BitmapData frame(1334, 750);
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        // The time less its whole part runs from 0 up to 1 and jumps back, so the movement repeats
        // every second of virtual time. At t = 1.5 the ball is at y 0 and z 4, and the opponent at
        // x -8.
        ballAt.y = -35 + 70 * (t - static_cast<int>(t));
        ballAt.z = 3 + 2 * (t - static_cast<int>(t));
        opponentAt.x = -10 + 4 * (t - static_cast<int>(t));
        // The render pass has to come before the stage is drawn, or the picture would show the
        // positions of the step before.
        render->update(1.0 / 60);
        stage->render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    world->dispose();
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
