#include "shell/App.h"
#include "shell/NotificationsManager.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"

namespace lobwick::shell {

// Filled in with start-up and the post-splash routing.
void App::showSplash() {}
void App::init() {}
void App::startupComplete() {}
void App::enterBackground() {}
void App::returnFromBackground() {}
void App::initRewardedVideos() {}
void App::onGooglePlayInitialised() {}
void App::addNotificationsListeners() {}
void App::onNotificationPayload(const std::string&) {}
void App::preparePostSplash() {}
void App::closeSplash() {}
void App::checkForFeaturesAvailability() {}
void App::checkForPushNotification() {}
Splash* App::splash() const {
    return nullptr;
}

void TutorialManager::init() {}
bool TutorialManager::isInitialState() const {
    return false;
}
bool TutorialManager::isTutorialCompleted() const {
    return false;
}
bool TutorialManager::hasCompletedOldTutorial() const {
    return false;
}
bool TutorialManager::shouldShowSwipeTutorial() const {
    return false;
}
std::shared_ptr<ViewContainer> TutorialManager::getViewForCurrentState() {
    return nullptr;
}
void TutorialManager::onTutorialScriptedEnded() {}

}  // namespace lobwick::shell
