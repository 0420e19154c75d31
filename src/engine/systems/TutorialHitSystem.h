#pragma once

#include "engine/systems/HitSystem.h"

namespace lobwick::engine {

// The shot execution of the tutorial: its one rally always plays the same six shots, whoever
// swings and however well; every contact after the sixth misses.
class TutorialHitSystem : public HitSystem {
  public:
    static constexpr int scriptedShots = 6;
    static constexpr double dropShotBackSpin = 0.6;

    TutorialHitSystem(MessageBus& messageBus, platform::RandomSource& random)
        : HitSystem(messageBus, random) {}

    // Contacts that reached the script, misses after the sixth included. Never reset: one
    // tutorial plays one rally.
    int shot = 0;

  protected:
    bool calculateMaxPower(const PlayerConfig& skills, const Racquet& racquet, Hitting& hitting,
                           Player& player) override;
    void calculateAccuracy(const PlayerConfig& skills, const Racquet& racquet, Hitting& hitting) override;
    void calculateHitTarget(Player& player, Hitting& hitting) override;
    double getWeightedRandom(int count) override;
};

}  // namespace lobwick::engine
