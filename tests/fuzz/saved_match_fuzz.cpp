// The saved match read over a built world, as a restore does: any bytes as the stored world text.
// A text the codec accepts is laid over the world, which then plays a few frames and is written
// again. Seeds: worlds the codec wrote at the start, mid-match and after some points.
// Make them again with LOBWICK_FUZZ_SEEDS=<dir> build/fuzz/tests/fuzz/saved_match_fuzz.
#include "FuzzScratch.h"
#include "data/io/EngineStateCodec.h"
#include "engine/Tennis.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/time/TimeSource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace lobwick;

constexpr double dt = 1.0 / 60;

struct Scene {
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1334, 750, 326);
    engine::StringsStore strings;
    platform::VirtualTimeSource clock;
    platform::ScopedTimeSource clockScope{clock};
    data::EngineStateCodec codec;
    Scene() { engine::ScreenSize::init(1334, 750, stage.get(), 326); }

    // The world a restore builds: the saved match's configuration, not yet started.
    std::shared_ptr<engine::Tennis> build() {
        auto config = engine::exampleMatchConfig(
            std::make_shared<engine::VenueConfig>("park", "Hard", "Park1", "Park2"));
        config->setNumberOfSets(3);
        config->gameModeLogoName = "club";
        config->seed = 7;
        auto root = std::make_shared<platform::Sprite>();
        stage->addChild(root);
        auto world = std::make_shared<engine::Tennis>(root, nullptr);
        world->initialise(config, false, true);
        return world;
    }
    void drop(const std::shared_ptr<engine::Tennis>& world) {
        world->dispose();
        while (stage->numChildren() > 0)
            stage->removeChildAt(0);
    }
};

Scene& sceneOnce() {
    static Scene& s = *new Scene;
    return s;
}

void writeSeeds() {
    if (!std::getenv("LOBWICK_FUZZ_SEEDS")) return;
    Scene& s = sceneOnce();
    auto world = s.build();
    std::vector<std::pair<std::string, std::string>> seeds;
    seeds.emplace_back("start.json", s.codec.writeWorld(*world));
    world->start();
    int points = 0;
    world->messenger.scoreChanged.add([&points] { ++points; });
    for (int i = 0; i < 60 * 600 && points < 1; ++i)
        world->gameTick().dispatch(dt);
    for (int i = 0; i < 40; ++i)
        world->gameTick().dispatch(dt);
    seeds.emplace_back("rally.json", s.codec.writeWorld(*world));
    for (int i = 0; i < 60 * 600 && points < 5; ++i)
        world->gameTick().dispatch(dt);
    seeds.emplace_back("points.json", s.codec.writeWorld(*world));
    s.drop(world);
    fuzz::writeSeedsIfAsked(seeds);
}

// A world takes seconds to build under the sanitizers, so one is built and started, as a restore
// starts it, and every input is followed by its first state read back over it.
struct Restored {
    Scene& scene = sceneOnce();
    std::shared_ptr<engine::Tennis> world = scene.build();
    std::string pristine = (world->start(), scene.codec.writeWorld(*world));
};

// Never destroyed, like its scene: the world's end at exit would reach static pools already gone.
Restored& restored() {
    static Restored& r = *new Restored;
    return r;
}

}  // namespace

// Fontconfig keeps its caches (reached through the text layout) until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratchDir();
    writeSeeds();
    restored();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Restored& r = restored();
    data::EngineStateCodec& codec = r.scene.codec;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!codec.fault(text).empty()) return 0;
    if (codec.readWorldChecked(text, *r.world)) {
        for (int i = 0; i < 10; ++i)
            r.world->gameTick().dispatch(dt);
        (void)codec.writeWorld(*r.world);
    }
    if (!codec.readWorldChecked(r.pristine, *r.world)) __builtin_trap();
    return 0;
}
