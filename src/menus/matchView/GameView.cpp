/*
 * Runs a new match from the pre-match card into play, as a chain of one-shot handlers: Play starts
 * a countdown on the UI clock, its end builds the world, the card fades, and the end of the fade
 * starts the match. While the card is up, the world is already being built a little per tick. Each
 * stage disconnects its own handler before going on, and stop cuts whichever stage is pending.
 * Opening the kit bag silences the card and the back button until it closes.
 */
#include "menus/matchView/GameView.h"

#include <charconv>
#include <utility>

#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "engine/Tennis.h"
#include "engine/vo/MatchConfig.h"
#include "menus/matchView/PreMatchTip.h"
#include "platform/core/Log.h"
#include "shell/App.h"
#include "shell/ScreenRoles.h"
#include "shell/transitions/FadeOutTransition.h"
#include "widgets/BackButton.h"

namespace lobwick::menus {

GameView::GameView(platform::Signal<double>* tick_, shell::App* app_, data::StoreManager* storeManager_,
                   std::shared_ptr<engine::MatchConfig> match, std::any extra)
    : GameViewBase(tick_, app_, storeManager_, std::move(match), std::move(extra)) {}

GameView::~GameView() {
    // The card's and the kit bag's callbacks go before the objects they reach.
    _tipListeners.clear();
    _selectorListeners.clear();
    _backListener.disconnect();
    _buildAhead.disconnect();
    _waitFrame.disconnect();
    _removeTip.disconnect();
    _fadeComplete.disconnect();
    if (_tip) _tip->dispose();
    if (_aheadTip) _aheadTip->dispose();
    if (_racquetSelector) _racquetSelector->dispose();
}

// One step per call, true while more work is left: the first call creates the card, later ones
// build it, and after that buildAhead works on the world.
bool GameView::prepareAhead() {
    if (!_match || !app) return false;
    if (!_aheadTip) {
        _aheadTip = std::make_shared<PreMatchTip>(*app, _match, additionalData, PreMatchTip::Build::InSteps);
        return true;
    }
    if (_aheadTip->buildStep()) return true;
    return buildAhead();
}

void GameView::prepare() {
    // Built anew each time: a disposed screen can be shown again; the card and the world begun
    // ahead go on.
    auto ahead = std::exchange(_aheadTip, nullptr);
    // The virtual dispose would also dispose a card still held in _aheadTip, which is why it was
    // moved out first.
    disposeKeepingAhead();
    if (!_match || !app) {
        if (ahead) ahead->dispose();
        return;
    }
    if (ahead) {
        ahead->finishBuild();
        _tip = std::move(ahead);
    } else {
        _tip = std::make_shared<PreMatchTip>(*app, _match, additionalData);
    }
    _tip->showTap();
    addChild(_tip);
    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");
    // A hidden button is still created: handleBackButton tests _backBtn, so the back key cancels
    // the match even when no button is drawn.
    const bool hidden = _match->isReplay || _match->gameMode == data::GameModes::tutorial ||
                        _tip->shouldShowRacquetSelectionTutorial();
    if (!hidden) addChild(_backBtn);
    continueAhead();
}

void GameView::continueAhead() {
    _buildAhead.disconnect();
    if (tick)
        _buildAhead = tick->add([this](double) {
            if (!buildAhead()) _buildAhead.disconnect();
        });
}

void GameView::start() {
    GameViewBase::start();
    if (!_tip) return;
    listenToTip();
    if (_backBtn) _backListener = _backBtn->click.add([this] { app->cancelMatch(); });
    // A replay does not wait for Play.
    if (_match->isReplay) playMatch();
}

void GameView::listenToTip() {
    _tipListeners.clear();
    if (!_tip) return;
    _tipListeners += _tip->playMatch().add([this] { playMatch(); });
    _tipListeners += _tip->changeRacquet().add([this] { changeRacquet(); });
}

// --- the racquet choice ---

void GameView::changeRacquet() {
    if (_racquetSelector || !app) return;
    shell::ScreenArgs args;
    args.racquet = _match->playerRacquet();
    auto selector = app->makeScreen("KitBag", args);
    auto* chooser = dynamic_cast<shell::RacquetChooser*>(selector.get());
    if (!chooser) {
        platform::log::warning("GameView", "no racquet chooser; the pre-match card stays");
        return;
    }
    // Done after the cast has succeeded, so a failed one leaves the card and back button working.
    // racquetSelectionClosing connects them again.
    _tipListeners.clear();
    _backListener.disconnect();
    _racquetSelector = std::move(selector);
    _racquetSelector->prepare();
    _racquetSelector->start();
    _selectorListeners += chooser->chooseRacquet().add(
        [this](std::shared_ptr<engine::Racquet> racquet) { racquetChosen(racquet); });
    _selectorListeners += chooser->closing().add([this] { racquetSelectionClosing(); });
    addChild(_racquetSelector);
}

void GameView::racquetChosen(const std::shared_ptr<engine::Racquet>& racquet) {
    if (!racquet) {
        platform::log::warning("GameView", "the kit bag chose no racquet; the racquet in use stays");
        return;
    }
    // Compared before the set. Choosing the racquet already in use keeps the world begun ahead;
    // another one discards it and begins again with the changed configuration.
    const bool changed = _match->playerRacquet() != racquet;
    _match->setPlayerRacquet(racquet);
    // The player's clips begun ahead show the racquet put away.
    if (changed) {
        dropAhead();
        continueAhead();
    }
    if (storeManager && storeManager->settingsStore)
        storeManager->settingsStore->storeString(data::Id::currentRacquet, racquet->id);
    if (_tip) _tip->onRacquetChanged(*racquet);
}

void GameView::racquetSelectionClosing() {
    _selectorListeners.clear();
    // It removes, stops and disposes itself after this signal: it is let go later.
    _closedSelector = std::move(_racquetSelector);
    listenToTip();
    // The view may have been stopped while the kit bag was open; the back button then stays
    // unconnected.
    if (_backBtn && started()) _backListener = _backBtn->click.add([this] { app->cancelMatch(); });
}

void GameView::closeRacquetSelector() {
    _selectorListeners.clear();
    if (!_racquetSelector) return;
    // The field is emptied before stop and dispose, with the listeners already cut, so a closing
    // signal cannot lead back into racquetSelectionClosing.
    auto selector = std::move(_racquetSelector);
    if (selector->parent() == this) removeChild(selector.get());
    selector->stop();
    selector->dispose();
}

// --- from Play to the match ---

void GameView::playMatch() {
    // A second Play, or one after a replay has started by itself, is ignored; dispose clears the
    // flag for the next showing.
    if (_playPressed || !_tip) return;
    _playPressed = true;
    _tip->hideTap();
    _tipListeners.clear();
    closeRacquetSelector();
    _closedSelector.reset();
    _waitFrameCount = waitFrames;
    if (tick) _waitFrame = tick->add([this](double) { waitFrame(); });
}

void GameView::waitFrame() {
    // With waitFrames at 3 the count goes 3 to 2, 2 to 1, then 1 to 0, and the third tick passes.
    if (--_waitFrameCount > 0) return;
    _waitFrame.disconnect();
    // There is no collector to finish here: the world is built at once.
    initMatch();
}

void GameView::initMatch() {
    // A view that stopped builds nothing.
    if (!started()) return;
    // createWorld takes over the world begun ahead, so no tick may go on preparing it.
    _buildAhead.disconnect();
    if (!createWorld(false)) {
        platform::log::warning("GameView", "the match could not be built; back to where it was started from");
        app->cancelMatch();
        return;
    }
    addListeners();
    if (tick) _removeTip = tick->add([this](double) { removeTip(); });
}

void GameView::removeTip() {
    _removeTip.disconnect();
    if (!_tip) return;
    _tip->flatten();
    // tick is set here, as this method is reached from a tick handler alone.
    _transition = std::make_unique<shell::FadeOutTransition>(_tip, *tick);
    _fadeComplete = _transition->complete().add([this] { startMatch(); });
    _transition->start();
}

void GameView::startMatch() {
    _fadeComplete.disconnect();
    // Inside the fade's own signal: it goes later.
    _spentTransition = std::move(_transition);
    if (!started() || !_game) return;
    if (_tip) {
        if (_tip->parent() == this) removeChild(_tip.get());
        _tip->dispose();
        _tip.reset();
    }
    // From here the back key belongs to the match: without _backBtn, handleBackButton passes it on
    // to the world.
    _backListener.disconnect();
    if (_backBtn) {
        if (_backBtn->parent() == this) removeChild(_backBtn.get());
        _backBtn.reset();
    }
    // Marked before the world starts, so a daily match left or cut off midway is already down as
    // forfeited.
    if (_match->gameMode == data::GameModes::daily) markDailyForfeited();
    logStartMatch();
    _game->start();
}

void GameView::markDailyForfeited() {
    int id = 0;
    const std::string& text = _match->id;
    // The whole text must be a number that fits an int: "123" is taken, while "12a", an empty id
    // or one too large leaves no mark.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc{} || end != text.data() + text.size()) {
        platform::log::warning("GameView",
                               "the daily match id " + text + " is not a number; no forfeit mark");
        return;
    }
    if (storeManager && storeManager->dailyStore) storeManager->dailyStore->forfeitMatch(id);
}

void GameView::handleBackButton(platform::Event& event) {
    // The kit bag, started after this view, hears the key first and keeps it.
    if (_racquetSelector) return;
    if (_backBtn) {
        app->cancelMatch();
        return;
    }
    GameViewBase::handleBackButton(event);
}

// Cuts the flow but keeps the card, the button and the world begun ahead; those go in dispose.
// With the transition reset, the end of the fade can no longer start the match.
void GameView::stop() {
    _tipListeners.clear();
    _backListener.disconnect();
    // Back during the wait or the fade: nothing more is built or started.
    _buildAhead.disconnect();
    _waitFrame.disconnect();
    _removeTip.disconnect();
    _fadeComplete.disconnect();
    _transition.reset();
    GameViewBase::stop();
}

void GameView::dispose() {
    // Releases the worlds first; when called through disposeKeepingAhead, the one begun ahead has
    // been taken out and survives. The flag and count are reset at the end so that prepare can run
    // the flow again.
    GameViewBase::dispose();
    _tipListeners.clear();
    _backListener.disconnect();
    _buildAhead.disconnect();
    _waitFrame.disconnect();
    _removeTip.disconnect();
    _fadeComplete.disconnect();
    _transition.reset();
    _spentTransition.reset();
    if (_aheadTip) {
        _aheadTip->dispose();
        _aheadTip.reset();
    }
    if (_tip) {
        if (_tip->parent() == this) removeChild(_tip.get());
        _tip->dispose();
        _tip.reset();
    }
    if (_backBtn) {
        if (_backBtn->parent() == this) removeChild(_backBtn.get());
        _backBtn.reset();
    }
    closeRacquetSelector();
    _closedSelector.reset();
    _playPressed = false;
    _waitFrameCount = waitFrames;
}

}  // namespace lobwick::menus
