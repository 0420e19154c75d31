/*
 * Fills the configurator's table with one factory per mode; it stores the factories without
 * calling them, so no finish system is made here.
 */
#include "match/systems/modeFinishSystems.h"

#include "match/systems/FinishClubSystem.h"
#include "match/systems/FinishDailyChallengeSystem.h"
#include "match/systems/FinishFriendChallengeSystem.h"
#include "match/systems/FinishSlamSystem.h"
#include "match/systems/FinishTutorialSystem.h"
#include "match/systems/FinishWorldDomSystem.h"

namespace lobwick::match {

data::MatchConfigurator::FinishSystems modeFinishSystems() {
    data::MatchConfigurator::FinishSystems s;
    s.tutorial = FinishTutorialSystem::factory();
    s.club = FinishClubSystem::factory();
    s.worldDom = FinishWorldDomSystem::factory();
    s.daily = FinishDailyChallengeSystem::factory();
    // Quick matches end with the friend challenge's sequence, so a change to that system shows in
    // them too.
    s.quick = FinishFriendChallengeSystem::factory();
    s.slam = FinishSlamSystem::factory();
    return s;
}

}  // namespace lobwick::match
