#pragma once

#include "engine/components/match/ScorecardDisplay.h"

namespace lobwick::engine {

// The statistics card of a five-set match, on the art ScorecardHud5.
class ScorecardDisplay5 : public ScorecardDisplay {
  public:
    ScorecardDisplay5() : ScorecardDisplay("ScorecardHud5", 5) {}
};

}  // namespace lobwick::engine
