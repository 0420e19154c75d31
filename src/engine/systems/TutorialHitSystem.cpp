#include "engine/systems/TutorialHitSystem.h"

#include <array>
#include <cmath>

#include "engine/components/ball/Ball.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"

namespace lobwick::engine {

namespace {

struct ScriptedShot {
    bool dropShot;
    bool flaming;
    bool perfect;
    double maxSpeed;  // ft/s
    platform::Vector3D target;
};

// Serve, return, rally shot, return, drop shot, reply: the user's odd shots go to the far half.
constexpr std::array<ScriptedShot, TutorialHitSystem::scriptedShots> script = {{
    {false, true, true, 222.87850297239422, {-12, 19, 0}},
    {false, false, true, 130.59203470108207, {-8, -30, 0}},
    {false, true, true, 150.03389806601405, {12, 30, 0}},
    {false, false, true, 130.59203470108207, {6, -12, 0}},
    {true, false, true, 130, {-6, 7, 0}},
    {false, false, false, 130, {-12, -30, 0}},
}};

const ScriptedShot* scripted(int shot) {
    return shot >= 1 && shot <= TutorialHitSystem::scriptedShots ? &script[shot - 1] : nullptr;
}

}  // namespace

bool TutorialHitSystem::calculateMaxPower(const PlayerConfig&, const Racquet&, Hitting& hitting,
                                          Player& player) {
    ++shot;
    const ScriptedShot* s = scripted(shot);
    if (!s) return false;
    // Whatever the reach and timing: the tutorial has no timing meter, so no offset is written.
    hitting.dropShot = s->dropShot;
    flaming = s->flaming;
    perfect = s->perfect;
    maxSpeed = s->maxSpeed;
    if (s->dropShot)
        if (Ball* ball = player.ball ? player.ball->state() : nullptr) ball->backSpin = dropShotBackSpin;
    return true;
}

void TutorialHitSystem::calculateAccuracy(const PlayerConfig& skills, const Racquet& racquet, Hitting&) {
    const double count = std::ceil(skills.accuracy * racquet.accuracyFactor);
    // As in the base: fewer than one draw has no mean.
    hitAccuracy = count >= 1 ? static_cast<int>(std::min(count, double(maxHitAccuracy))) : 1;
}

void TutorialHitSystem::calculateHitTarget(Player& player, Hitting& hitting) {
    if (const ScriptedShot* s = scripted(shot))
        hitting.target = s->target;
    else
        HitSystem::calculateHitTarget(player, hitting);
}

double TutorialHitSystem::getWeightedRandom(int count) {
    return shot == scriptedShots ? 0 : HitSystem::getWeightedRandom(count);
}

}  // namespace lobwick::engine
