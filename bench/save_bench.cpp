/*
 * Measures what saving a match in progress costs, first as text alone and then with the row stored
 * in an in-memory database. Both benchmarks set up a played match and do not tick it while timing,
 * so every iteration saves the same world. They count the CPU time of the whole process, which
 * takes in work done on other threads.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "data/config/Venues.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/Database.h"
#include "data/io/EngineStateCodec.h"
#include "engine/Tennis.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace lobwick;

namespace {

// A park match at 1334x750 played for a few points, as a save finds it.
struct PlayedMatch {
    // Members are destroyed in reverse order, so the stage, declared first, outlives the world
    // drawn on it.
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1334, 750, 326);
    std::shared_ptr<engine::Tennis> world;

    PlayedMatch() {
        engine::ScreenSize::init(1334, 750, stage.get(), 326);
        auto root = std::make_shared<platform::Sprite>();
        stage->addChild(root);
        world = std::make_shared<engine::Tennis>(root, nullptr);
        world->initialise(engine::exampleMatchConfig(data::Venues::park), false, true);
        world->start();
        int scored = 0;
        auto c = world->messenger.scoreChanged.add([&scored] { ++scored; });
        // Stops at the fourth score change, or after 36000 ticks, which is ten minutes of virtual
        // time, so a match that never scores cannot hang the set-up.
        for (int i = 0; i < 60 * 600 && scored < 4; ++i)
            world->gameTick().dispatch(1.0 / 60);
        // The listener refers to a local counter, so it must be gone before the constructor
        // returns.
        world->messenger.scoreChanged.remove(c);
    }
    ~PlayedMatch() { world->dispose(); }
};

// The saved text of the match.
void BM_SaveWriteWorld(benchmark::State& state) {
    PlayedMatch match;
    data::EngineStateCodec codec;
    for (auto _ : state)
        benchmark::DoNotOptimize(codec.writeWorld(*match.world));
}
BENCHMARK(BM_SaveWriteWorld)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// A whole save after a point: the text, then its rows stored in the settings table's schema.
void BM_SaveAfterAPoint(benchmark::State& state) {
    PlayedMatch match;
    data::EngineStateCodec codec;
    auto db = std::make_shared<data::Database>(data::Database::memory());
    // An in-memory database starts empty, so the table has to exist before the first row is
    // stored.
    db->exec(data::CurrentMatchStore::createScript);
    data::CurrentMatchStore store(db);
    data::CurrentMatchData row;
    row.matchId = "park";
    row.matchGameMode = "club";
    for (auto _ : state) {
        row.matchEngineState = codec.writeWorld(*match.world);
        benchmark::DoNotOptimize(store.storeMatch(row));
    }
}
BENCHMARK(BM_SaveAfterAPoint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
