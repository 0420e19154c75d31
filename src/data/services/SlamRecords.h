#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/vo/SlamDrawData.h"

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::data {

class PlayersStore;

// Where a stored slam record sits: it is always kept beside the slam, the gender and the user's
// seed; the JSON text holds none of them.
struct StoredSlamRecord {
    std::string slamId;
    std::string gender;
    int seed = 0;
    std::string status;
};

// Rebuilds a draw from a stored record, the one way every reader does (start-up, the intro): the
// text parsed and validated (SlamStatus::validateRecord), the stored seed 1..16, the sixteen
// seeds from the record's first round through the players database, then the state loaded over
// them, bound to `art` when one is given. None, with the reason in `why`, when any step fails;
// nothing is logged or cleared here, which is the caller's to decide.
std::optional<SlamDrawData> rebuildSlamDraw(PlayersStore& players, const StoredSlamRecord& record,
                                            int setsPerMatch,
                                            std::shared_ptr<platform::DisplayObjectContainer> art,
                                            std::string& why);

}  // namespace lobwick::data
