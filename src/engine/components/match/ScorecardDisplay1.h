#pragma once

#include "engine/components/match/ScorecardDisplay.h"

namespace lobwick::engine {

// The statistics card of a one-set match, on the art ScorecardHud1.
class ScorecardDisplay1 : public ScorecardDisplay {
  public:
    ScorecardDisplay1() : ScorecardDisplay("ScorecardHud1", 1) {}

  protected:
    // The one-set card shows the club logo for the tutorial.
    std::string logoFrame(const std::string& logoName) const override {
        return logoName == "tutorial" ? "club" : logoName;
    }
};

}  // namespace lobwick::engine
