#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/math/Point.h"
#include "platform/signals/Signal.h"

namespace lobwick::nativeExtensions {
class MoPubBanner;
struct MoPubEvent;
}  // namespace lobwick::nativeExtensions

namespace lobwick::menus {

// One native banner owned from create() to dispose(): loaded parked off screen, put on screen
// only once an ad has loaded while shown, refreshing exactly while shown. The menu and the
// scorecard banners differ only in these values and where a loaded ad goes.
class BannerAd {
  public:
    struct Values {
        std::string_view leaderboardId;
        std::string_view bannerId;
        // Layout units that must fit beside a leaderboard in the stage width.
        double besideLeaderboard;
        const char* requestedEvent;
        const char* loadedEvent;
        const char* invalidStateEvent;
        const char* failedEvent;
        // Where a freshly loaded ad of that size goes, in stage pixels.
        std::function<platform::Point(double width, double height)> placement;
    };

    explicit BannerAd(Values values);
    ~BannerAd();
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;

    bool hasAdvert() const { return _banner != nullptr; }
    // Throws the wrapper's error when the ad network cannot be reached; then no banner is held.
    void create();
    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x);
    void setY(double y);
    double width() const;
    double height() const;
    void show();
    void hide();
    void dispose();

    bool visible() const { return _visible; }
    bool loaded() const { return _loaded; }
    bool disposed() const { return _disposed; }

  private:
    void onLoaded(const nativeExtensions::MoPubEvent&);
    void onLoadFailed(const nativeExtensions::MoPubEvent&);

    Values _values;
    std::unique_ptr<nativeExtensions::MoPubBanner> _banner;
    platform::ScopedConnection _loadedListener;
    platform::ScopedConnection _failedListener;
    double _x = 0;
    double _y = 0;
    bool _visible = false;
    bool _loaded = false;
    // Once disposed the controller stays empty: a later call does nothing.
    bool _disposed = false;
};

}  // namespace lobwick::menus
