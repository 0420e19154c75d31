/*
 * Ties the saved match to the life of the world being played through the signals of its messenger.
 * Point by point the rows are rewritten through the configurator; the finish deletes them, and the
 * exit of the end sequence decides whether the other saved rows go too.
 */
#include "data/services/MatchSaving.h"

#include "data/config/GameModes.h"
#include "data/postMatch/ResultSteps.h"
#include "data/services/MatchConfigurator.h"
#include "engine/Tennis.h"
#include "engine/components/finish/FinishSlam.h"
#include "engine/vo/MatchConfig.h"

namespace lobwick::data {

MatchSaving::MatchSaving(MatchConfigurator& configurator, std::shared_ptr<engine::MatchConfig> config,
                         engine::Tennis& world, bool restored)
    : _configurator(configurator), _config(std::move(config)), _world(world), _restored(restored) {
    _playId = _configurator.beginPlay(*_config, _restored);
    auto& m = world.messenger;
    _connections += m.matchStarted.add([this] {
        save();
        if (!_restored) _configurator.createBackup();
    });
    _connections += m.scoreChanged.add([this] { save(); });
    // The scorecard after a game closes with a save request: the backup is the game's start.
    _connections += m.saveGame.add([this](bool) { _configurator.createBackup(); });
    _connections += m.matchFinished.add([this](bool) { finished(); });
    _connections += m.matchComplete.add([this](auto, auto) { exited(); });
}

void MatchSaving::save() {
    // The last point's score change comes after the match has finished: nothing is saved then.
    if (_finished || _world.finished()) return;
    _lastSaveStored = _configurator.storeMatch(*_config, _world);
    if (_lastSaveStored) ++_saves;
}

void MatchSaving::finished() {
    _finished = true;
    ResultSteps::reached("clear");
    _configurator.clearMatch();
}

// A slam goes on only after a win below level 4: won at level 2, its rows stay for the next match,
// while a loss, a win at level 4 or a finish component of another type clears everything. With the
// tutorial not completed, everything goes in any mode.
void MatchSaving::exited() {
    const auto* slam = _config->finishComponent.as<engine::FinishSlam>();
    const bool slamOver =
        GameModes::isSlam(_config->gameMode) && (!slam || !slam->won || _config->gameLevel >= 4);
    if (slamOver || !_configurator.isTutorialCompleted())
        _configurator.clearAll();
    else
        _configurator.clearMatch();
}

}  // namespace lobwick::data
