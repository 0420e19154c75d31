/*
 * Moves a player through onboarding by reading and writing one stored state text and choosing the
 * next screen from it. A match's end enters through onTutorialScriptedEnded or
 * onTutorialMatchEnded, which update the state before asking for the message that belongs to it.
 * Dismissing the message stores the follow-up state and goes on to the next guided match or the
 * club. The place in the list of guided matches is stored separately, as the id of the last one
 * played, so both settings have to move forward together.
 */
#include "shell/TutorialManager.h"

#include <limits>
#include <optional>
#include <string>

#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/postMatch/PostTutorialScoreHandler.h"
#include "data/services/StoreManager.h"
#include "engine/components/finish/FinishTutorial.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/MatchConfig.h"
#include "match/systems/FinishTutorialSystem.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/math/Numbers.h"
#include "shell/App.h"
#include "shell/NotificationsManager.h"
#include "shell/TutorialStates.h"
#include "shell/ViewContainer.h"

namespace lobwick::shell {

namespace {

constexpr const char* kLog = "TutorialManager";

// Null while the App has no store manager or that one has no settings store. The callers test for
// it: writes are then dropped, and reads give NaN or none.
data::SettingsStore* settingsOf(const App& app) {
    auto* stores = app.storeManager();
    return stores ? stores->settingsStore.get() : nullptr;
}

// The states in which a restart opens a guided match. TOURNAMENT_SECOND_WON and
// TOURNAMENT_SECOND_LOST are left out because the second match is over by then, so
// getViewForCurrentState opens the club.
bool isGuidedMatchState(const std::optional<std::string>& state) {
    namespace S = TutorialStates;
    if (!state) return false;
    for (const char* s : {S::TOURNAMENT_START, S::TOURNAMENT_FIRST, S::TOURNAMENT_FIRST_WON,
                          S::TOURNAMENT_FIRST_LOST, S::TOURNAMENT_SECOND})
        if (*state == s) return true;
    return false;
}

}  // namespace

// NaN stands for "no settings store". It compares false with everything, so an "== 1" test reads
// as not completed, and the negated "< 1" test in onMatchEnded makes that method return.
double TutorialManager::setting(std::string_view key) const {
    auto* settings = settingsOf(_app);
    return settings ? settings->retrieve(key) : std::numeric_limits<double>::quiet_NaN();
}

// A NaN from here fails the level test in onTutorialMatchEnded, so onboarding is not completed by
// a win while there is no config store.
double TutorialManager::configValue(std::string_view key) const {
    auto* stores = _app.storeManager();
    return stores && stores->configStore ? stores->configStore->retrieve(key)
                                         : std::numeric_limits<double>::quiet_NaN();
}

std::optional<std::string> TutorialManager::tutorialState() const {
    auto* settings = settingsOf(_app);
    auto state = settings ? settings->retrieveString(data::Id::tutorialState) : std::nullopt;
    if (state && state->empty()) return std::nullopt;
    return state;
}

void TutorialManager::init() {
    // A stored state means a restart in the middle of onboarding; storing SWIPE then would throw
    // the progress away.
    if (isTutorialCompleted() || tutorialState()) return;
    platform::Analytics::main().logEvent("On-boarding started");
    setTutorialState(std::string(TutorialStates::SWIPE));
}

void TutorialManager::setTutorialState(const std::optional<std::string>& state) {
    // Returning for the state already stored also keeps it from being logged again. Since empty
    // text is refused, this method cannot clear the state.
    if (!state || state->empty() || state == tutorialState()) return;
    platform::Analytics::main().logEvent("Tutorial state", {{"state", *state}});
    if (auto* settings = settingsOf(_app)) settings->storeString(data::Id::tutorialState, *state);
}

void TutorialManager::setTutorialAsComplete(bool skipped) {
    platform::Analytics::main().logEvent(skipped ? "On-boarding skipped" : "On-boarding completed");
    auto* settings = settingsOf(_app);
    if (!settings) return;
    // Both flags are needed: with the first alone, hasCompletedOldTutorial would take this player
    // for one who finished the earlier onboarding. The state text is not touched here.
    settings->store(data::Id::tutorialCompleted, 1);
    settings->store(data::Id::tutorial2017Completed, 1);
}

bool TutorialManager::isInitialState() const {
    return !isTutorialCompleted() && !tutorialState();
}

bool TutorialManager::isTutorialCompleted() const {
    return setting(data::Id::tutorialCompleted) == 1;
}

bool TutorialManager::hasCompletedOldTutorial() const {
    return isTutorialCompleted() && !(setting(data::Id::tutorial2017Completed) == 1);
}

bool TutorialManager::shouldShowSwipeTutorial() const {
    return !isTutorialCompleted() && tutorialState() == std::string(TutorialStates::SWIPE);
}

std::optional<TutorialManager::OverlayContent> TutorialManager::getOverlayContent() const {
    namespace S = TutorialStates;
    struct Row {
        const char* state;
        const char* title;
        const char* text;
        const char* next;
    };
    // A row gives a state's text keys and the state stored on dismissal. After a won first match,
    // TOURNAMENT_FIRST_WON gives the win message, and dismissing it stores TOURNAMENT_SECOND.
    // States without a row, such as TOURNAMENT_FIRST, have no message. A null next leaves the
    // state as it is.
    static const Row rows[] = {
        {S::TOURNAMENT_START, "HostessFirstMatchTitle", "HostessFirstMatchDescription", S::TOURNAMENT_FIRST},
        {S::TOURNAMENT_FIRST_WON, "HostessFirstMatchWinTitle", "HostessFirstMatchWinDescription",
         S::TOURNAMENT_SECOND},
        {S::TOURNAMENT_FIRST_LOST, "HostessFirstMatchLossTitle", "HostessFirstMatchLossDescription",
         S::TOURNAMENT_SECOND},
        {S::TOURNAMENT_SECOND_WON, "HostessSecondMatchWinTitle", "HostessSecondMatchWinDescription",
         S::CASUAL_SETS_START},
        {S::TOURNAMENT_SECOND_LOST, "HostessSecondMatchLossTitle", "HostessSecondMatchLossDescription",
         S::CASUAL_SETS_START},
        {S::CASUAL_SETS_START, "HostessCasualSetsWelcomeTitle", "HostessCasualSetsWelcomeDescription",
         S::CASUAL_SETS_PLAYING},
        {S::CASUAL_SETS_LOST, "HostessCasualSetsLossTitle", "HostessCasualSetsLossDescription", nullptr},
    };
    // Cleared first, so the early returns below do not leave an earlier state's message in the
    // member.
    _overlayContent.reset();
    const auto state = tutorialState();
    if (!state) return std::nullopt;
    for (const Row& row : rows) {
        if (*state != row.state) continue;
        if (*state == S::CASUAL_SETS_LOST) {
            // Once per install.
            auto* settings = settingsOf(_app);
            if (!settings || settings->retrieve(data::Id::tutorialCasualSetsFirstLostMsg) == 1)
                return std::nullopt;
            // Marked before the message is handed out, so a second call in this state gives none.
            // Call this method only when the result will be shown.
            settings->store(data::Id::tutorialCasualSetsFirstLostMsg, 1);
        }
        _overlayContent = OverlayContent{row.title, row.text,
                                         row.next ? std::optional<std::string>(row.next) : std::nullopt};
        break;
    }
    return _overlayContent;
}

void TutorialManager::onDismissedGameOverlay(const std::optional<std::string>& nextState) {
    // Only the CASUAL_SETS_START row leads to this state, so the next state is enough to tell
    // which message was dismissed.
    if (nextState == std::string(TutorialStates::CASUAL_SETS_PLAYING))
        platform::Analytics::main().logEvent("OB_Casual_Sets_Welcome_Continue_Button_Pressed");
    setTutorialState(nextState);
}

// Asking does not move the place in the list: the same match comes back until onTutorialMatchEnded
// stores its id. With matches A and B, nothing stored gives A, a stored A gives B, and a stored B
// or an unknown id gives none.
std::shared_ptr<engine::MatchConfig> TutorialManager::getNextTutorialMatch() {
    // The list is loaded once it has something to hold; after an empty result the database is
    // asked again on the next call.
    if (_matches.empty()) {
        auto* stores = _app.storeManager();
        if (stores && stores->playersStore)
            if (auto matches = stores->playersStore->retrieveMode(std::string(data::GameModes::tutorial)))
                for (const auto& m : *matches)
                    if (m) _matches.push_back(m);
        if (_matches.empty()) {
            platform::log::warning(kLog, "the players database holds no guided match");
            return nullptr;
        }
    }
    auto* settings = settingsOf(_app);
    const auto last = settings ? settings->retrieveString(data::Id::tutorialMatch) : std::nullopt;
    std::shared_ptr<engine::MatchConfig> next;
    if (!last || last->empty()) {
        next = _matches.front();
    } else {
        // Stops one short of the end, so i + 1 is a valid index and the last match has no
        // successor.
        for (std::size_t i = 0; i + 1 < _matches.size(); ++i)
            if (_matches[i]->id == *last) {
                next = _matches[i + 1];
                break;
            }
    }
    // A copy: the kept list stays as the database gave it, whatever a played match changes.
    return next ? std::make_shared<engine::MatchConfig>(*next) : nullptr;
}

// Changes the match it is given and returns the same pointer, so pass it a copy such as
// getNextTutorialMatch makes, not an entry of the kept list.
std::shared_ptr<engine::MatchConfig> TutorialManager::getMatchConfigForTutorial(
    std::shared_ptr<engine::MatchConfig> match) {
    if (!match) return match;
    match->celebrationLevel = 1;
    match->finishSystem = match::FinishTutorialSystem::factory();
    // One finish object is shared by the match's component and the score handler, so both work
    // with the same finalLevel.
    auto finish = std::make_shared<engine::FinishTutorial>();
    finish->finalLevel = platform::toInt32(configValue(data::Id::tutorialFinalMatchLevel));
    match->finishComponent = platform::ecs::AnyObject::of(finish);
    match->pracometer = true;
    if (auto* stores = _app.storeManager())
        match->postMatchScoreHandler = std::make_shared<data::PostTutorialScoreHandler>(*stores, finish);
    return match;
}

void TutorialManager::checkHostessAndStartTutorial() {
    auto content = getOverlayContent();
    if (!content) {
        showNextTutorial();
        return;
    }
    // Copied out because the answer arrives after this method has returned and content is gone.
    const auto next = content->nextState;
    _hostessAnswer = _app.showHostessOverlay(engine::StringsStore::get(content->title),
                                             engine::StringsStore::get(content->text), [this, next] {
                                                 // The state is stored before the match starts,
                                                 // because onTutorialMatchEnded records a result only
                                                 // from TOURNAMENT_FIRST or TOURNAMENT_SECOND.
                                                 onDismissedGameOverlay(next);
                                                 showNextTutorial();
                                             });
}

void TutorialManager::showNextTutorial() {
    std::shared_ptr<engine::MatchConfig> next;
    // The state is not consulted here: the club follows when the list of guided matches runs out.
    if (!isTutorialCompleted()) next = getNextTutorialMatch();
    if (!next) {
        _app.showClub();
        return;
    }
    _app.startMatch(getMatchConfigForTutorial(std::move(next)));
}

void TutorialManager::onTutorialScriptedEnded() {
    setTutorialState(std::string(TutorialStates::TOURNAMENT_START));
    checkHostessAndStartTutorial();
}

void TutorialManager::onTutorialMatchEnded(const engine::MatchConfig& config, bool won) {
    namespace S = TutorialStates;
    if (config.gameMode == data::GameModes::tutorial) {
        // Stored before checkHostessAndStartTutorial, which picks the next match by this id;
        // otherwise the same match would start again. A lost match is stored too, so it is not
        // repeated.
        if (auto* settings = settingsOf(_app)) settings->storeString(data::Id::tutorialMatch, config.id);
        const auto state = tutorialState();
        if (state == std::string(S::TOURNAMENT_FIRST))
            setTutorialState(std::string(won ? S::TOURNAMENT_FIRST_WON : S::TOURNAMENT_FIRST_LOST));
        else if (state == std::string(S::TOURNAMENT_SECOND))
            setTutorialState(std::string(won ? S::TOURNAMENT_SECOND_WON : S::TOURNAMENT_SECOND_LOST));
        checkHostessAndStartTutorial();
        return;
    }
    // At or above: a run killed between the match's stored result and this step leaves the level
    // won on the ladder, and the next casual set is a higher one; onboarding must still end.
    if (won && config.gameLevel >= configValue(data::Id::casualSetLevelToUnlockWorldDom)) {
        // With a configured level of 3, a win at level 2 goes to the club with the state
        // unchanged, while a win at 3 or 4 lands here.
        setTutorialAsComplete(false);
        setTutorialState(std::string(S::CASUAL_SETS_FINISHED));
        if (auto* settings = settingsOf(_app)) settings->store(data::Id::tutorialShowWorldDomUnlockAnim, 1);
    } else if (!won) {
        // Only the state is stored; the message waits until getOverlayContent is next asked. Later
        // wins below the configured level leave this state in place.
        setTutorialState(std::string(S::CASUAL_SETS_LOST));
    }
    _app.showClub();
}

void TutorialManager::onMatchEnded(const engine::MatchConfig& config, bool) {
    if (config.gameMode != data::GameModes::daily) return;
    // The defaults store 0; once asked it is 1 or 2.
    if (!(setting(data::Id::tutorialDCFirstPlayedMsg) < 1)) return;
    // While permission need not be asked for, nothing is stored, so the next daily match checks
    // again.
    if (_app.notifications && _app.notifications->shouldAskForPermissionAfterDC())
        if (auto* settings = settingsOf(_app)) settings->store(data::Id::tutorialDCFirstPlayedMsg, 1);
}

std::shared_ptr<ViewContainer> TutorialManager::getViewForCurrentState() {
    const auto state = tutorialState();
    if (state == std::string(TutorialStates::SWIPE)) return _app.makeScreen("TutorialView");
    if (isGuidedMatchState(state)) {
        if (auto next = getNextTutorialMatch()) {
            ScreenArgs args;
            args.config = getMatchConfigForTutorial(std::move(next));
            return _app.makeScreen("GameView", args);
        }
        // A guided state with no match left to play, for instance when the database holds none:
        // onboarding is closed as skipped and the club opens.
        setTutorialAsComplete(true);
    }
    return _app.makeScreen("ClubMenu");
}

}  // namespace lobwick::shell
