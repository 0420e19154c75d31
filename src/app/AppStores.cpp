/*
 * Builds the data layer a run needs: the whole of it through StoreManager::init, or a few stores
 * put by hand on a manager that the caller owns. In the second case the members not assigned here
 * stay as they were.
 */
#include "app/AppStores.h"

#include <memory>

#include "data/db/ConfigStore.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "data/db/StringsStoreSqlite.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "match/systems/modeFinishSystems.h"

namespace lobwick {

std::unique_ptr<data::StoreManager> initStores() {
    data::StoreManager::Options options;
    options.refreshContent = false;
    auto stores = std::make_unique<data::StoreManager>(std::move(options));
    stores->init();
    stores->matchConfigurator->setFinishSystems(match::modeFinishSystems());
    return stores;
}

void openStores(data::StoreManager& sm, StoreSet set) {
    if (set == StoreSet::demo) {
        sm.stringsStore = std::make_unique<data::StringsStoreSqlite>(nullptr);
        sm.configStore = std::make_unique<data::ConfigStore>(nullptr);
        sm.matchConfigurator =
            std::make_shared<data::MatchConfigurator>(nullptr, sm.configStore.get(), nullptr, nullptr);
        return;
    }
    // The settings store comes first because the players store, the configuration store and the
    // match set-up are each given a raw pointer to it; made later, it would leave them with
    // whatever pointer was held before.
    sm.settingsStore = std::make_unique<data::SettingsStore>();
    sm.playersStore = std::make_unique<data::PlayersStore>(sm.settingsStore.get());
    sm.configStore = std::make_unique<data::ConfigStore>(sm.settingsStore.get());
    sm.matchConfigurator = std::make_shared<data::MatchConfigurator>(sm.settingsStore.get(),
                                                                     sm.configStore.get(), nullptr, nullptr);
    sm.matchConfigurator->setStoreManager(&sm);
}

}  // namespace lobwick
