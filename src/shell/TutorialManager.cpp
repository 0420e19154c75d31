#include "shell/TutorialManager.h"

#include <optional>
#include <string>

#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "platform/analytics/Analytics.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"

namespace lobwick::shell {

namespace {

constexpr const char* swipeState = "SWIPE";

data::SettingsStore* settingsOf(const App& app) {
    auto* stores = app.storeManager();
    return stores ? stores->settingsStore.get() : nullptr;
}

std::optional<std::string> storedState(const App& app) {
    auto* settings = settingsOf(app);
    auto state = settings ? settings->retrieveString(data::Id::tutorialState) : std::nullopt;
    if (state && state->empty()) return std::nullopt;
    return state;
}

}  // namespace

void TutorialManager::init() {
    if (isTutorialCompleted() || storedState(_app)) return;
    auto* settings = settingsOf(_app);
    if (!settings) return;
    platform::Analytics::main().logEvent("On-boarding started");
    platform::Analytics::main().logEvent("Tutorial state", {{"state", std::string(swipeState)}});
    settings->storeString(data::Id::tutorialState, swipeState);
}

bool TutorialManager::isInitialState() const {
    return !isTutorialCompleted() && !storedState(_app);
}

bool TutorialManager::isTutorialCompleted() const {
    auto* settings = settingsOf(_app);
    return settings && settings->retrieve(data::Id::tutorialCompleted) == 1;
}

bool TutorialManager::hasCompletedOldTutorial() const {
    auto* settings = settingsOf(_app);
    return isTutorialCompleted() && !(settings->retrieve(data::Id::tutorial2017Completed) == 1);
}

bool TutorialManager::shouldShowSwipeTutorial() const {
    return !isTutorialCompleted() && storedState(_app) == std::string(swipeState);
}

std::shared_ptr<ViewContainer> TutorialManager::getViewForCurrentState() {
    // Every state without a guided match to play opens the club.
    return _app.makeScreen("ClubMenu");
}

// Goes on with onboarding once onboarding's own screens exist.
void TutorialManager::onTutorialScriptedEnded() {}

void TutorialManager::onTutorialMatchEnded(const engine::MatchConfig&, bool) {
    _app.cancelMatch();
}

void TutorialManager::onMatchEnded(const engine::MatchConfig&, bool) {}

std::optional<TutorialManager::OverlayContent> TutorialManager::getOverlayContent() const {
    return std::nullopt;
}

void TutorialManager::onDismissedGameOverlay(const std::optional<std::string>& nextState) {
    if (!nextState || nextState->empty() || nextState == storedState(_app)) return;
    if (auto* settings = settingsOf(_app)) settings->storeString(data::Id::tutorialState, *nextState);
}

}  // namespace lobwick::shell
