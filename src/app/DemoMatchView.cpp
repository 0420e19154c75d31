/*
 * Runs one match as a screen. prepare() builds a mount and a world from the config source, start()
 * begins or resumes play and passes the match's end to the App, and stop() pauses it. When the
 * source gives no config or the world is not built, _world stays null and the other calls leave
 * the match alone.
 */
#include "app/DemoMatchView.h"

#include "engine/Tennis.h"
#include "engine/vo/MatchConfig.h"
#include "platform/display/Stage.h"
#include "shell/App.h"

namespace lobwick {

DemoMatchView::DemoMatchView(platform::Signal<double>* tick_, shell::App* app_,
                             data::StoreManager* storeManager_, platform::Stage& stage, ConfigSource config,
                             bool autoPlay)
    : ViewContainer(tick_, app_, storeManager_),
      _stage(stage),
      _source(std::move(config)),
      _autoPlay(autoPlay) {}

DemoMatchView::~DemoMatchView() {
    dispose();
}

void DemoMatchView::prepare() {
    // Built anew each time: a disposed screen can be shown again as the back screen.
    dispose();
    _config = _source ? _source() : nullptr;
    if (!_config) return;
    _mount = std::make_unique<MatchMount>(_stage, this);
    // Screens are placed at the stage's centre, where the mount would put the match.
    _mount->container().setX(0);
    _mount->container().setY(0);
    _world = _mount->build(_config, _autoPlay, MatchMount::Ticks::programFrames, "DemoMatchView");
}

void DemoMatchView::start() {
    ViewContainer::start();
    if (!_world) return;
    whileStarted.add(_world->messenger.matchComplete.add(
        [this](engine::Messenger::ScorePtr you, engine::Messenger::ScorePtr opponent) {
            if (app) app->endMatch(you.get(), opponent.get(), false);
        }));
    // A screen stopped and started again without a new prepare() resumes the match it has.
    // dispose() clears the flag, so a newly built world gets start() instead.
    if (!_playing) {
        _playing = true;
        _world->start();
    } else {
        _world->resume();
    }
}

void DemoMatchView::stop() {
    if (_world && _playing) _world->pause();
    ViewContainer::stop();
}

void DemoMatchView::dispose() {
    // The mount disposes the world before the references are dropped. A second call finds no
    // mount, so prepare() and the destructor can both call this.
    if (_mount) _mount->unmount();
    _mount.reset();
    _world.reset();
    _playing = false;
}

void DemoMatchView::pauseGame() {
    if (_world && _playing) _world->pause();
}

void DemoMatchView::resumeGame() {
    if (_world && _playing) _world->resume();
}

std::string DemoMatchView::matchId() const {
    return _config ? _config->id : std::string();
}

void DemoMatchView::handleBackButton(platform::Event&) {
    if (_world) _world->handleBackButton();
}

}  // namespace lobwick
