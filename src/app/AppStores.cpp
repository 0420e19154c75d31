#include "app/AppStores.h"

#include <memory>

#include "data/db/AchievementsStore.h"
#include "data/db/ConfigStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/PlayersStore.h"
#include "data/db/ProgressStore.h"
#include "data/db/SettingsStore.h"
#include "data/db/StringsStoreSqlite.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "match/systems/modeFinishSystems.h"

namespace lobwick {

void openStores(data::StoreManager& sm, StoreSet set) {
    if (set == StoreSet::demo) {
        sm.stringsStore = std::make_unique<data::StringsStoreSqlite>(nullptr);
        sm.configStore = std::make_unique<data::ConfigStore>(nullptr);
        sm.matchConfigurator =
            std::make_shared<data::MatchConfigurator>(nullptr, sm.configStore.get(), nullptr, nullptr);
        return;
    }
    sm.settingsStore = std::make_unique<data::SettingsStore>();
    if (set == StoreSet::clubMatch) {
        sm.playersStore = std::make_unique<data::PlayersStore>(sm.settingsStore.get());
        sm.configStore = std::make_unique<data::ConfigStore>(sm.settingsStore.get());
        sm.matchConfigurator = std::make_shared<data::MatchConfigurator>(
            sm.settingsStore.get(), sm.configStore.get(), nullptr, nullptr);
        sm.matchConfigurator->setStoreManager(&sm);
        return;
    }
    // The shipped texts, as the game shows them: the end cards' headlines and messages need them.
    sm.stringsStore = std::make_unique<data::StringsStoreSqlite>(sm.settingsStore.get());
    sm.progressStore = std::make_unique<data::ProgressStore>();
    sm.playersStore = std::make_unique<data::PlayersStore>(sm.settingsStore.get());
    sm.configStore = std::make_unique<data::ConfigStore>(sm.settingsStore.get());
    sm.achievementsStore = std::make_unique<data::AchievementsStore>(sm.settingsStore->connection);
    sm.currentMatchStore = std::make_unique<data::CurrentMatchStore>(sm.settingsStore->connection);
    sm.matchConfigurator = std::make_shared<data::MatchConfigurator>(
        sm.settingsStore.get(), sm.configStore.get(), sm.currentMatchStore.get(), nullptr);
    sm.matchConfigurator->setStoreManager(&sm);
    sm.matchConfigurator->setFinishSystems(match::modeFinishSystems());
}

}  // namespace lobwick
