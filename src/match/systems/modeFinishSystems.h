#pragma once

#include "data/services/MatchConfigurator.h"

namespace lobwick::match {

// The finish system of every game mode, for the configurator's restored matches.
data::MatchConfigurator::FinishSystems modeFinishSystems();

}  // namespace lobwick::match
