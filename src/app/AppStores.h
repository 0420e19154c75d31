#pragma once

#include <memory>

namespace lobwick::data {
class StoreManager;
}

namespace lobwick {

// The data layer of a headless run in the storage directory, as start-up makes it: every store
// and service through StoreManager::init, the modes' finish systems handed to the match set-up.
// Nothing downloads: a headless run plays from the shipped content.
std::unique_ptr<data::StoreManager> initStores();

// What a run opens of the stores when it needs less than the whole data layer; nothing downloads.
enum class StoreSet {
    // The shipped strings and configuration, with a match set-up that keeps nothing. A demo
    // stores no result and shows the same sequence whatever the user's settings, so it opens
    // none of the user's databases and runs no upgrade over them.
    demo,
    // The program's own club match: settings, players and configuration, with a match set-up that
    // saves nothing.
    clubMatch,
};

void openStores(data::StoreManager& stores, StoreSet set);

}  // namespace lobwick
