#pragma once

#include "engine/components/match/ScorecardDisplay.h"

namespace lobwick::engine {

// The statistics card of a three-set match, on the art ScorecardHud3.
class ScorecardDisplay3 : public ScorecardDisplay {
  public:
    ScorecardDisplay3() : ScorecardDisplay("ScorecardHud3", 3) {}
};

}  // namespace lobwick::engine
