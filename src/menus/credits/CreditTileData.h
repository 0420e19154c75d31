#pragma once

#include <optional>

#include "data/vo/CreditConfig.h"

namespace lobwick::menus {

// One page of the credits carousel: up to two people, or the disclaimer.
struct CreditTileData {
    std::optional<data::CreditConfig> credit1;
    // None on a last page that holds one person.
    std::optional<data::CreditConfig> credit2;
    bool isDisclaimer = false;
};

}  // namespace lobwick::menus
