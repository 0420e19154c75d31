/*
 * Builds match worlds over one container centred on the stage and keeps them until they are
 * disposed. build() records each world that was initialised, and unmount(), which the destructor
 * also runs, disposes the remaining ones and removes the container. A mount serves one stretch of
 * use: once unmounted, its container is not put back.
 */
#include "app/MatchMount.h"

#include <algorithm>
#include <cstdio>

#include "engine/Tennis.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace lobwick {

MatchMount::MatchMount(platform::Stage& stage, platform::DisplayObjectContainer* parent)
    : _stage(stage), _container(std::make_shared<platform::Sprite>()) {
    engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
    _container->setX(engine::ScreenSize::stageCentre.x);
    _container->setY(engine::ScreenSize::stageCentre.y);
    (parent ? *parent : stage).addChild(_container);
}

MatchMount::~MatchMount() {
    unmount();
}

std::shared_ptr<engine::Tennis> MatchMount::build(std::shared_ptr<engine::MatchConfig> config, bool autoPlay,
                                                  Ticks ticks, const char* who) {
    // Worlds already disposed are let go, so a run of many matches holds only the one in play.
    std::erase_if(_worlds, [](const auto& w) { return w->disposed(); });
    auto world = ticks == Ticks::byHand ? std::make_shared<engine::Tennis>(_container, nullptr)
                                        : std::make_shared<engine::Tennis>(_container);
    world->initialise(std::move(config), false, autoPlay);
    // A world that failed to initialise is not recorded in _worlds, so it goes when this function
    // returns.
    if (!world->initialised()) {
        if (who) std::fprintf(stderr, "%s: the match world was not built\n", who);
        return nullptr;
    }
    _worlds.push_back(world);
    return world;
}

void MatchMount::unmount() {
    // The flag lets an explicit call be followed by the destructor's without disposing anything
    // twice.
    if (!_mounted) return;
    _mounted = false;
    for (auto it = _worlds.rbegin(); it != _worlds.rend(); ++it)
        if (!(*it)->disposed()) (*it)->dispose();
    _worlds.clear();
    if (auto* parent = _container->parent()) parent->removeChild(_container.get());
}

}  // namespace lobwick
