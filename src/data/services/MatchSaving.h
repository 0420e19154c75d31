#pragma once

#include <memory>
#include <string>

#include "platform/signals/Signal.h"

namespace lobwick::engine {
struct MatchConfig;
class Tennis;
}  // namespace lobwick::engine

namespace lobwick::data {

class MatchConfigurator;

// Keeps the saved match in step with a world being played: written when it starts (and backed
// up, unless it is a restored match starting again), after every point, when a scorecard asks
// for a save (the backup) and when asked (going to the background); deleted once the match has
// finished, and the slam or onboarding rows too when the end sequence exits where they end.
class MatchSaving {
  public:
    // Both must outlive this object.
    MatchSaving(MatchConfigurator& configurator, std::shared_ptr<engine::MatchConfig> config,
                engine::Tennis& world, bool restored);

    void save();
    // Saves committed; a write that failed is not counted.
    int saves() const { return _saves; }
    // Whether the latest save was committed.
    bool lastSaveStored() const { return _lastSaveStored; }
    // The id its result is recorded under.
    const std::string& playId() const { return _playId; }

  private:
    void finished();
    void exited();

    MatchConfigurator& _configurator;
    std::shared_ptr<engine::MatchConfig> _config;
    engine::Tennis& _world;
    bool _restored;
    std::string _playId;
    bool _finished = false;
    int _saves = 0;
    bool _lastSaveStored = false;
    platform::ConnectionSet _connections;
};

}  // namespace lobwick::data
