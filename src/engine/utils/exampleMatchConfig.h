#pragma once

#include <memory>

#include "engine/vo/MatchConfig.h"

namespace lobwick::engine {

// A one-set touch match between two invented players at the venue, with no score handler and no
// finish: enough to build and show a world (developer tools, tests).
std::shared_ptr<MatchConfig> exampleMatchConfig(std::shared_ptr<VenueConfig> venue);

}  // namespace lobwick::engine
