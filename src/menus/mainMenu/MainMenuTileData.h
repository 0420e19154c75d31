#pragma once

#include <optional>
#include <string>

#include "data/vo/Promo.h"

namespace lobwick::menus {

// One tile of the hub. The id is a tile id of data::MenuNames and the text key of its subtitle.
struct MainMenuTileData {
    std::string id;
    // The promotion tile's promotion; none for the others.
    std::optional<data::Promo> data;
    // Changed only through the renderer's setLocked.
    bool locked = false;
};

}  // namespace lobwick::menus
