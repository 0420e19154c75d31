#pragma once

#include <string>

namespace lobwick::data {

// A slam left in the middle of a draw.
struct SlamProgress {
    std::string slamId;
    std::string gender;
    int seed = 0;
    std::string playerId;
    std::string status;  // JSON text of the draw state
};

}  // namespace lobwick::data
