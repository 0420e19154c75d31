#include "shell/RatingPromptManager.h"

#include <string>

#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "platform/analytics/Analytics.h"
#include "shell/App.h"

namespace lobwick::shell {

namespace {

// The parameters every report carries.
platform::AnalyticsParams common(const App& app) {
    const data::StoreManager* stores = app.storeManager();
    const double times =
        stores && stores->settingsStore ? stores->settingsStore->retrieve(data::Id::timesRatingShown) : 0;
    return {{"times", times}, {"view", app.viewClass().value_or("null")}, {"nativePrompt", false}};
}

void store(const App& app, std::string_view key, double value) {
    data::StoreManager* stores = app.storeManager();
    if (stores && stores->settingsStore) stores->settingsStore->store(key, value);
}

}  // namespace

bool RatingPromptManager::shouldShowRatingAfterMatch(bool) {
    return false;
}

void RatingPromptManager::onPromptDisplayed() {
    auto params = common(_app);
    params.emplace("confirmed", true);
    platform::Analytics::main().logEvent("Rating showed", std::move(params));
}

void RatingPromptManager::onPromptUnavailable() {
    platform::Analytics::main().logEvent("Rating unavailable", common(_app));
}

void RatingPromptManager::onPromptAccepted() {
    store(_app, data::Id::ratingComplete, 1);
    auto params = common(_app);
    params.emplace("accepted", true);
    platform::Analytics::main().logEvent("Rating closed", std::move(params));
}

void RatingPromptManager::onPromptDenied(bool neverShowAgain) {
    auto params = common(_app);
    params.emplace("accepted", false);
    params.emplace("neverShowAgain", neverShowAgain);
    platform::Analytics::main().logEvent("Rating closed", std::move(params));
    if (neverShowAgain) store(_app, data::Id::ratingNeverShowAgain, 1);
}

}  // namespace lobwick::shell
