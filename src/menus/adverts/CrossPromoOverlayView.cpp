/*
 * Loads one advert out of view, then shows it centred in a frame with a close button. The loaded
 * event, or init() itself on the desktop platform, leads to showOverlay(), which takes the Back
 * key, announces the change and builds the card. Back disposes the overlay directly, while the
 * close button goes through the app. Listeners told of a visibility change may dispose or destroy
 * the overlay, so its state is checked again after each dispatch.
 */
#include "menus/adverts/CrossPromoOverlayView.h"

#include <exception>
#include <string>
#include <utility>

#include "data/config/AppConfig.h"
#include "data/config/Platform.h"
#include "data/utils/ErrorLog.h"
#include "engine/display/BitmapButton.h"
#include "engine/utils/ScreenSize.h"
#include "nativeExtensions/mopub/MoPubBanner.h"
#include "nativeExtensions/mopub/MoPubEvent.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/App.h"
#include "widgets/CloseButton.h"

namespace lobwick::menus {

using engine::ScreenSize;
using nativeExtensions::MoPubBanner;
using nativeExtensions::MoPubEvent;
using nativeExtensions::MoPubSize;

CrossPromoOverlayView::CrossPromoOverlayView(shell::App& app,
                                             std::shared_ptr<platform::DisplayObjectContainer> root)
    : _app(app), _root(std::move(root)) {}

CrossPromoOverlayView::~CrossPromoOverlayView() {
    *_alive = false;
    _loadedListener.disconnect();
    _keyListener.disconnect();
    _closeClick.disconnect();
    removeCard();
}

void CrossPromoOverlayView::init() {
    if (_banner || _disposed) return;
    auto banner =
        std::make_unique<MoPubBanner>(std::string(data::AppConfig::crossPromoId), MoPubSize::crossPromo);
    // A failed load leaves the card unseen until the shell disposes it: only a load is heard.
    _loadedListener = banner->addEventListener(MoPubEvent::LOADED, this, &CrossPromoOverlayView::onLoaded);
    try {
        banner->setX(ScreenSize::stageWidth);
        banner->setY(ScreenSize::stageHeight);
        banner->setAutorefresh(false);
        banner->load();
    } catch (...) {
        _loadedListener.disconnect();
        throw;
    }
    // Stored only once load() has returned, so a loaded event raised inside that call finds no
    // banner and is ignored.
    _banner = std::move(banner);
    if (data::AppConfig::platform == data::Platform::desktop) showOverlay();
}

void CrossPromoOverlayView::onLoaded(const MoPubEvent&) {
    // The card is shown once: a later ad changes nothing on screen.
    if (_banner && !_visible) showOverlay();
}

void CrossPromoOverlayView::showOverlay() {
    if (!_banner || _visible) return;
    _keyListener = _app.keys().addEventListener(
        platform::KeyboardEvent::keyDown, [this](platform::Event& e) { keyDown(e); }, false, keyPriority);
    // Set before the dispatch, so a listener reads the new state from visible(), and a dispose()
    // it makes takes the full closing path, key listener included.
    _visible = true;
    // The member is the only owner of the flag, so an expired weak pointer means the overlay
    // itself is gone and its members must not be read.
    const std::weak_ptr<bool> alive = _alive;
    _visibilityChanged.dispatch(true);
    // A listener may have closed the card, or dropped it altogether.
    if (alive.expired() || !_banner || !_visible) return;

    // Half of the spare room goes on each side: a banner 600 wide on a stage 1000 wide gets x =
    // 200.
    _banner->setX((ScreenSize::stageWidth - _banner->width()) / 2);
    _banner->setY((ScreenSize::stageHeight - _banner->height()) / 2);
    _banner->show(ScreenSize::usingWideScale);

    auto art = platform::ArtLibrary::createContainer("CrossPromoOverlay");
    auto closePlace = platform::ArtLibrary::child(*art, "closeBtn");
    // The art's own close button only marks a place. Its position is read before it is taken out,
    // then scaled and added to the frame's centre: an offset of 100 at scale 2 puts the real
    // button 200 to the right.
    const platform::Point offset{closePlace->x(), closePlace->y()};
    art->removeChild(closePlace.get());
    // A button without an action: the touches on the frame go no further.
    _bg = std::make_shared<engine::BitmapButton>(art);
    _bg->setName("crossPromoFrame");
    _bg->blockEvents();
    _bg->setX(ScreenSize::stageCentre.x);
    _bg->setY(ScreenSize::stageCentre.y);

    _closeBtn = std::make_shared<widgets::CloseButton>();
    _closeBtn->setName("crossPromoClose");
    _closeBtn->setX(_bg->x() + offset.x * ScreenSize::scale);
    _closeBtn->setY(_bg->y() + offset.y * ScreenSize::scale);
    _closeClick = _closeBtn->click.add([this] { _app.hideCrossPromoOverlay(); });

    if (_root) {
        // The frame goes in first so that the close button lies above it and still gets its
        // touches.
        _root->addChild(_bg);
        _root->addChild(_closeBtn);
    }
}

void CrossPromoOverlayView::keyDown(platform::Event& event) {
    const auto* key = event.as<platform::KeyboardEvent>();
    if (!key || key->keyCode != platform::Keyboard::back) return;
    // Back is used up here, so listeners further down the order do not act on the same press.
    event.stopImmediatePropagation();
    event.preventDefault();
    // Comes last, because a listener it notifies may destroy the overlay.
    dispose();
}

void CrossPromoOverlayView::dispose() {
    // Set first, so an init() called by a listener during the closing does nothing.
    _disposed = true;
    if (_banner) {
        _loadedListener.disconnect();
        // Taken out of the member before the native calls, so a nested dispose() has no banner
        // left to remove.
        auto banner = std::move(_banner);
        try {
            banner->setAutorefresh(false);
            banner->remove();
        } catch (const std::exception& e) {
            // The card still goes: a native side that fails here must not leave it on screen.
            data::ErrorLog::logErrorMsg("CrossPromoOverlayView.dispose", e.what());
        }
    }
    if (_visible) {
        _keyListener.disconnect();
        // Cleared before the dispatch, so a nested dispose() does not announce the closing a
        // second time.
        _visible = false;
        const std::weak_ptr<bool> alive = _alive;
        _visibilityChanged.dispatch(false);
        // When the overlay was destroyed, its destructor has already removed the card.
        if (alive.expired()) return;
        removeCard();
    }
}

// Each object leaves its parent before its own dispose(), and the pointers are then cleared, so
// the destructor can run this again after dispose() without effect.
void CrossPromoOverlayView::removeCard() {
    _closeClick.disconnect();
    if (_bg) {
        if (auto* parent = _bg->parent()) parent->removeChild(_bg.get());
        _bg->dispose();
        _bg.reset();
    }
    if (_closeBtn) {
        if (auto* parent = _closeBtn->parent()) parent->removeChild(_closeBtn.get());
        _closeBtn->dispose();
        _closeBtn.reset();
    }
}

}  // namespace lobwick::menus
