/*
 * Loads a full-screen advert ahead of time and runs the screen that shows it. prepareAd() creates
 * and loads the advert, and the load events set or clear the ready flag. start() shows a ready
 * advert, or ends the screen at once when there is none; after a show, the closed or expired event
 * ends it through the app. The listeners connected follow the advert's stage: loading, waiting
 * with a watch for expiry, or showing.
 */
#include "menus/adverts/InterstitialAdView.h"

#include <exception>
#include <string>

#include "data/config/AppConfig.h"
#include "data/utils/ErrorLog.h"
#include "menus/adverts/AdUnits.h"
#include "nativeExtensions/mopub/MoPubEvent.h"
#include "nativeExtensions/mopub/MoPubInterstitial.h"
#include "platform/analytics/Analytics.h"
#include "shell/App.h"
#include "widgets/LoadingAnimation.h"

namespace lobwick::menus {

using nativeExtensions::MoPubEvent;

namespace {

void logEvent(std::string_view name) {
    platform::Analytics::main().logEvent(name);
}

}  // namespace

InterstitialAdView::InterstitialAdView(platform::Signal<double>* tick, shell::App* app,
                                       data::StoreManager* storeManager)
    : shell::InterstitialScreen(tick, app, storeManager) {}

InterstitialAdView::~InterstitialAdView() {
    // The advert is held by a shared pointer and could outlive this screen, while its listeners
    // point at this object, so they are removed first.
    stopListening();
    removeLoadingAnimation();
}

// --- preparation ---

void InterstitialAdView::prepareAd() {
    if (_disposed) return;
    _ready = false;
    // The previous advert goes together with its listeners, so a late event from it cannot mark
    // the new one ready.
    dropInterstitial();
    try {
        // Choosing the unit reads the ad scale factor, which can throw, so it sits inside the try
        // and such an error is logged like a failed load.
        const std::string_view unit = adUnitFor(data::AppConfig::postMatchInterstitialId,
                                                data::AppConfig::postMatchInterstitialTabletId);
        _interstitial = std::make_shared<nativeExtensions::MoPubInterstitial>(std::string(unit));
        _interstitial->addEventListener(MoPubEvent::LOADED, this, &InterstitialAdView::onLoaded);
        _interstitial->addEventListener(MoPubEvent::LOAD_FAILED, this, &InterstitialAdView::onLoadFailed);
        _interstitial->load();
    } catch (const std::exception& e) {
        data::ErrorLog::logErrorMsg("InterstitialAdView.prepareAd", e.what());
        // Nothing loads now: nothing is held.
        dropInterstitial();
    }
}

bool InterstitialAdView::ready() const {
    return _interstitial && _ready;
}

void InterstitialAdView::stopPrepareAd() {
    _ready = false;
    dropInterstitial();
}

void InterstitialAdView::onLoaded(const MoPubEvent&) {
    if (_disposed || !_interstitial) return;
    logEvent("Interstitial loaded");
    // Loading is over, so its two listeners make way for the one event that matters before
    // start(): an expiry, which only clears the ready flag.
    _interstitial->removeEventListener(MoPubEvent::LOADED, this, &InterstitialAdView::onLoaded);
    _interstitial->removeEventListener(MoPubEvent::LOAD_FAILED, this, &InterstitialAdView::onLoadFailed);
    _interstitial->addEventListener(MoPubEvent::AD_EXPIRED, this, &InterstitialAdView::onExpired);
    _ready = true;
}

void InterstitialAdView::onLoadFailed(const MoPubEvent&) {
    if (_disposed || !_interstitial) return;
    logEvent("Interstitial failed");
    // No retry until the next prepareAd.
    dropInterstitial();
    _ready = false;
}

void InterstitialAdView::onExpired(const MoPubEvent&) {
    if (_disposed || !_interstitial) return;
    logEvent("Interstitial expired");
    // Kept, not reloaded: the next prepareAd replaces it.
    _ready = false;
}

// --- the screen ---

void InterstitialAdView::prepare() {
    // The animation runs on the tick signal, so without one there is none; a repeated call keeps
    // the animation already there.
    if (_disposed || _loadingAnimation || !tick) return;
    _loadingAnimation = std::make_shared<widgets::LoadingAnimation>(tick->listenable());
    _loadingAnimation->playFromStart();
    // The transition puts the screen's origin at the stage centre.
    _loadingAnimation->setX(0);
    _loadingAnimation->setY(0);
    addChild(_loadingAnimation);
}

void InterstitialAdView::start() {
    if (_disposed) return;
    shell::InterstitialScreen::start();
    // An advert that is still loading, has failed or has expired is not waited for.
    if (!ready()) {
        if (app) app->endInterstitialAd();
        return;
    }
    // From here an expiry has to end the screen as a close does, so its listener is swapped. Both
    // closing listeners are in place before show(), so an event raised during that call is not
    // missed.
    _interstitial->removeEventListener(MoPubEvent::AD_EXPIRED, this, &InterstitialAdView::onExpired);
    _interstitial->addEventListener(MoPubEvent::AD_EXPIRED, this, &InterstitialAdView::onClosing);
    _interstitial->addEventListener(MoPubEvent::AD_CLOSED, this, &InterstitialAdView::onClosing);
    bool shown = false;
    try {
        shown = _interstitial->show();
    } catch (const std::exception& e) {
        data::ErrorLog::logErrorMsg("InterstitialAdView.start", e.what());
        endWithoutShow();
        return;
    }
    if (!shown) {
        // The ad network did not show it: no close will come.
        endWithoutShow();
        return;
    }
    logEvent("Interstitial show");
}

void InterstitialAdView::endWithoutShow() {
    _ready = false;
    // The listeners come off before the app is told, so a late close or expiry cannot end the
    // screen a second time.
    removeClosingListeners();
    if (app) app->endInterstitialAd();
}

void InterstitialAdView::onClosing(const MoPubEvent&) {
    // An event that arrives while this screen is not running must not end whatever the app is
    // showing.
    if (_disposed || !started()) return;
    removeLoadingAnimation();
    // A close and a later expiry of the same advert end the screen once.
    removeClosingListeners();
    // Cleared before the app takes over, so nothing here undoes a prepareAd() made during the call
    // below.
    _ready = false;
    if (app) app->endInterstitialAd();
}

void InterstitialAdView::stop() {
    // An advert whose screen has stopped is never shown, nor ends another screen.
    stopListening();
    // Only the listeners are gone: the advert stays held until it is replaced, dropped or
    // destroyed with the screen.
    shell::InterstitialScreen::stop();
}

void InterstitialAdView::dispose() {
    // Set first, so handlers and later calls that check it do nothing from this point on.
    _disposed = true;
    _ready = false;
    dropInterstitial();
    removeLoadingAnimation();
}

// --- helpers ---

void InterstitialAdView::stopListening() {
    if (!_interstitial) return;
    // Covers the listeners of every stage, so callers need not know how far the advert had got.
    _interstitial->removeEventListener(MoPubEvent::LOADED, this, &InterstitialAdView::onLoaded);
    _interstitial->removeEventListener(MoPubEvent::LOAD_FAILED, this, &InterstitialAdView::onLoadFailed);
    _interstitial->removeEventListener(MoPubEvent::AD_EXPIRED, this, &InterstitialAdView::onExpired);
    removeClosingListeners();
}

void InterstitialAdView::removeClosingListeners() {
    if (!_interstitial) return;
    _interstitial->removeEventListener(MoPubEvent::AD_EXPIRED, this, &InterstitialAdView::onClosing);
    _interstitial->removeEventListener(MoPubEvent::AD_CLOSED, this, &InterstitialAdView::onClosing);
}

void InterstitialAdView::dropInterstitial() {
    // Listeners are removed through the pointer, so this has to come before the reset.
    stopListening();
    _interstitial.reset();
}

void InterstitialAdView::removeLoadingAnimation() {
    if (!_loadingAnimation) return;
    // Taken off only while it is this screen's child, but disposed in either case.
    if (_loadingAnimation->parent() == this) removeChild(_loadingAnimation.get());
    _loadingAnimation->dispose();
    _loadingAnimation.reset();
}

}  // namespace lobwick::menus
