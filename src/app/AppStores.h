#pragma once

namespace lobwick::data {
class StoreManager;
}

namespace lobwick {

// What a run of the program opens of the stores, in the storage directory; nothing downloads.
enum class StoreSet {
    // The saved match's: settings, the shipped strings, progress, players, configuration,
    // achievements and the current match, with the match set-up over them and the modes' finish
    // systems.
    savedMatch,
    // The shipped strings and configuration, with a match set-up that keeps nothing.
    demo,
    // The program's own club match: settings, players and configuration, with a match set-up that
    // saves nothing.
    clubMatch,
};

void openStores(data::StoreManager& stores, StoreSet set);

}  // namespace lobwick
