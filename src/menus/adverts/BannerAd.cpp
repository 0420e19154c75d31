/*
 * Takes one native banner from loading to removal. create() builds and loads it out of view,
 * show() and hide() switch visibility and refresh together, and a loaded event sizes the banner
 * and asks the placement callback where it goes. A load that arrives while the banner is hidden is
 * only logged, so the owner has to call show() before the event for the ad to be placed.
 */
#include "menus/adverts/BannerAd.h"

#include <string>
#include <utility>

#include "data/config/AppConfig.h"
#include "engine/utils/ScreenSize.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubBanner.h"
#include "nativeExtensions/mopub/MoPubEvent.h"
#include "platform/analytics/Analytics.h"

namespace lobwick::menus {

using engine::ScreenSize;
using nativeExtensions::MoPub;
using nativeExtensions::MoPubBanner;
using nativeExtensions::MoPubEvent;
using nativeExtensions::MoPubNativeAdOrientation;
using nativeExtensions::MoPubSize;

namespace {
void logEvent(const char* name) {
    platform::Analytics::main().logEvent(name);
}
}  // namespace

BannerAd::BannerAd(Values values) : _values(std::move(values)) {}

BannerAd::~BannerAd() {
    _loadedListener.disconnect();
    _failedListener.disconnect();
}

void BannerAd::create() {
    if (_banner || _disposed) return;
    // A factor of 0 is a device that does not know its own yet: the banner fits everywhere.
    const double factor = MoPub::adScaleFactor();
    // With factor 2, a screen scale of 1 and 100 units beside it, a leaderboard needs 728 * 2 +
    // 100 = 1556 pixels of stage width; on anything narrower the ordinary banner is used.
    const bool leaderboard =
        factor > 0 && 728 * factor + _values.besideLeaderboard * ScreenSize::scale <= ScreenSize::stageWidth;
    auto banner =
        leaderboard
            ? std::make_unique<MoPubBanner>(std::string(_values.leaderboardId), MoPubSize::leaderboard)
            : std::make_unique<MoPubBanner>(std::string(_values.bannerId), MoPubSize::banner);
    try {
        banner->setNativeAdsOrientation(MoPubNativeAdOrientation::portrait);
        _loadedListener = banner->addEventListener(MoPubEvent::LOADED, this, &BannerAd::onLoaded);
        _failedListener = banner->addEventListener(MoPubEvent::LOAD_FAILED, this, &BannerAd::onLoadFailed);
        banner->setTesting(data::AppConfig::adTesting);
        // Parked just off the stage's bottom right corner until an ad is placed.
        banner->setX(ScreenSize::stageWidth);
        banner->setY(ScreenSize::stageHeight);
        _visible = false;
        _loaded = false;
        banner->setAutorefresh(false);
        banner->load();
    } catch (...) {
        // A banner half set up is dropped: the controller holds none.
        _loadedListener.disconnect();
        _failedListener.disconnect();
        throw;
    }
    // Ownership moves here only after load() has returned. Until then the handlers see no banner
    // and ignore an event raised inside that call.
    _banner = std::move(banner);
    logEvent(_values.requestedEvent);
}

void BannerAd::setX(double x) {
    if (_disposed) return;
    // Kept even when no banner exists. Parking in create() goes straight to the banner, so x() and
    // y() report the last position set through these setters.
    _x = x;
    if (_banner) _banner->setX(x);
}

void BannerAd::setY(double y) {
    if (_disposed) return;
    _y = y;
    if (_banner) _banner->setY(y);
}

double BannerAd::width() const {
    return _banner ? _banner->width() : 0;
}

double BannerAd::height() const {
    return _banner ? _banner->height() : 0;
}

void BannerAd::show() {
    if (!_banner || _visible) return;
    _banner->setAutorefresh(true);
    _banner->show(false);
    // Set last, so a throw from the native calls leaves the banner counted as hidden and show()
    // can be tried again.
    _visible = true;
}

void BannerAd::hide() {
    if (!_banner || !_visible) return;
    _banner->setAutorefresh(false);
    _banner->remove();
    _visible = false;
}

void BannerAd::dispose() {
    // Set before the banner check, so a dispose() that comes ahead of create() blocks it too.
    _disposed = true;
    if (!_banner) return;
    _loadedListener.disconnect();
    _failedListener.disconnect();
    // Forgotten even when the native side fails to remove it.
    auto banner = std::move(_banner);
    _visible = false;
    _loaded = false;
    banner->remove();
}

void BannerAd::onLoaded(const MoPubEvent&) {
    if (!_banner) return;
    if (!_visible) {
        logEvent(_values.invalidStateEvent);
        return;
    }
    // The creative may differ in size from the slot. The banner takes the new size first because
    // the placement below is worked out from width() and height(). The listener stays connected,
    // so a later load event measures and places the banner again.
    const std::int32_t creativeWidth = _banner->creativeWidth();
    if (creativeWidth != _banner->width()) _banner->setWidth(creativeWidth);
    const std::int32_t creativeHeight = _banner->creativeHeight();
    if (_banner->height() != creativeHeight) _banner->setHeight(creativeHeight);
    const platform::Point at = _values.placement(width(), height());
    setX(at.x);
    setY(at.y);
    _loaded = true;
    logEvent(_values.loadedEvent);
}

void BannerAd::onLoadFailed(const MoPubEvent&) {
    if (!_banner) return;
    // The banner is still held and its refresh setting is unchanged, so a later load event can set
    // the flag again.
    _loaded = false;
    logEvent(_values.failedEvent);
}

}  // namespace lobwick::menus
