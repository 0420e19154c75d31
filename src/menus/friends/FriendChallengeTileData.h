#pragma once

#include <cstdint>
#include <memory>

#include "data/vo/QuickChallenge.h"

namespace lobwick::menus {

// What one tile of the friend-challenge hub shows; made and filled by the hub.
struct FriendChallengeTileData {
    static constexpr int history = 1;
    static constexpr int quick = 2;
    static constexpr int newChallenge = 3;

    explicit FriendChallengeTileData(int kind) : type(kind) {}

    int type;
    // A quick tile's challenge.
    std::shared_ptr<data::QuickChallenge> quickChallenge;
    // The history tile's record.
    int numWins = 0;
    int numLoses = 0;
    int numDraws = 0;
    // The standard racquet's colours (0xRRGGBB): a player whose colours differ played with a
    // special racquet.
    std::uint32_t standardRacquetHighlightColour = 0;
    std::uint32_t standardRacquetLowlightColour = 0;
};

}  // namespace lobwick::menus
