#pragma once

#include <memory>
#include <string>

#include "data/vo/SlamDrawData.h"
#include "engine/vo/MatchConfig.h"

namespace lobwick::data {

// A saved match rebuilt: its configuration, with finish system, finish component and score
// handler, and the screen to return to after it, named by its class ("ClubMenu", "SlamDraw"...).
struct RestoredMatchData {
    std::shared_ptr<engine::MatchConfig> match;
    std::string oldView;
    // The return screen of a slam match: the saved draw.
    std::shared_ptr<SlamDrawData> slamDraw;
};

}  // namespace lobwick::data
