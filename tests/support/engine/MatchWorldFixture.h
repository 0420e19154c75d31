#pragma once

#include <memory>
#include <string>

#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/display/Stage.h"

namespace lobwick::engine::testing {

// Texts come back as "<id>", so a test sees which text id a field shows.
class IdStringsStore : public StringsStore {
  public:
    std::string retrieve(const std::string& id) override { return "<" + id + ">"; }
};

// A phone stage measured into ScreenSize for the life of the object; the old metrics come back after.
class ScopedScreen {
  public:
    explicit ScopedScreen(int width = 1334, int height = 750, int dpi = 326)
        : stage(std::make_shared<platform::Stage>(width, height, dpi)) {
        ScreenSize::init(width, height, stage.get(), dpi);
    }
    ~ScopedScreen() {
        ScreenSize::init(_saved.stageWidth, _saved.stageHeight, _saved.stage, _saved.dpi);
        ScreenSize::scale = _saved.scale;
    }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

    std::shared_ptr<platform::Stage> stage;

  private:
    struct Saved {
        platform::Stage* stage = ScreenSize::stage;
        double stageWidth = ScreenSize::stageWidth;
        double stageHeight = ScreenSize::stageHeight;
        double dpi = ScreenSize::dpi;
        double scale = ScreenSize::scale;
    } _saved;
};

}  // namespace lobwick::engine::testing

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/Tennis.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TimeSource.h"
#include "support/engine/RecordingScoreHandler.h"
#include "support/engine/TestFinish.h"

namespace lobwick::engine::testing {

// Runs a callback inside the engine's update, where the world's own signals arrive.
class ProbeSystem : public platform::ecs::System {
  public:
    std::function<void(double)> onUpdate;
    std::vector<double> steps;
    void update(double time) override {
        steps.push_back(time);
        if (onUpdate) onUpdate(time);
    }
};

// Counts the dispatches of a signal, heard on it or on its listen face, from now on.
template <class S>
std::shared_ptr<int> counter(S& s) {
    auto n = std::make_shared<int>(0);
    s.add([n](const auto&...) { ++*n; });
    return n;
}

// A match world on a phone stage, on virtual time, with a recording score handler and a test
// finish system; build() makes it from `config`, which a test may change first.
class WorldTest : public ::testing::Test {
  protected:
    ScopedScreen screen;
    IdStringsStore strings;
    platform::VirtualTimeSource clock;
    platform::ScopedTimeSource clockScope{clock};
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<MatchConfig> config =
        exampleMatchConfig(std::make_shared<VenueConfig>("park", "Hard", "Park1", "Park2"));
    std::shared_ptr<RecordingScoreHandler> handler = std::make_shared<RecordingScoreHandler>();
    std::shared_ptr<TestFinishComponent> finishComponent = std::make_shared<TestFinishComponent>();
    std::vector<std::shared_ptr<TestFinishSystem>> finishSystems;
    std::shared_ptr<Tennis> world;

    void SetUp() override {
        root->setX(screen.stage->stageWidth() / 2.0);
        root->setY(screen.stage->stageHeight() / 2.0);
        screen.stage->addChild(root);
        config->postMatchScoreHandler = handler;
        config->finishSystem = TestFinishSystem::factory([this](auto s) { finishSystems.push_back(s); });
        config->finishComponent = platform::ecs::AnyObject::of(finishComponent);
    }
    void TearDown() override {
        if (world) world->dispose();
    }

    Tennis& build(bool debug = false, bool autoPlay = false) {
        world = std::make_shared<Tennis>(root, nullptr);
        world->initialise(config, debug, autoPlay);
        return *world;
    }
    platform::ecs::Engine& engine() { return world->gameEngine(); }
    platform::ecs::Entity& entity(const std::string& name) {
        platform::ecs::Entity* e = engine().getEntityByName(name);
        if (!e) throw std::runtime_error("no entity " + name);
        return *e;
    }
    template <class C>
    C& component(const std::string& name) {
        C* c = entity(name).get<C>();
        if (!c) throw std::runtime_error("no such component on " + name);
        return *c;
    }
    ProbeSystem& probe(int priority) { return engine().addSystem(std::make_shared<ProbeSystem>(), priority); }
    // One displayed frame, `seconds` after the last.
    void frame(double seconds) {
        clock.advance(seconds);
        world->gameTick().frame(clock.monotonicSeconds());
    }
};

}  // namespace lobwick::engine::testing
