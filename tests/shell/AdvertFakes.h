/*
 * Stands in for the advert controllers with objects that count the calls made to them, keep the
 * state those calls leave and fail on request. FakeAdvertParts::parts() packs factories into the
 * AdvertParts a policy is built from; each factory makes or hands out a fake and keeps a shared
 * pointer to it, so a test can still read a fake the policy has let go. The factories hold the
 * address of their FakeAdvertParts, which must stay in place for as long as a policy may call
 * them. Failure flags take effect when the matching method runs, so they are set before that call.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/signals/Signal.h"
#include "shell/AdvertPolicy.h"
#include "shell/Adverts.h"
#include "shell/App.h"
#include "shell/InterstitialScreen.h"
#include "shell/RewardedVideos.h"

// Recording stand-ins of the advert controllers, as the policy sees them, in a namespace of their
// own: the navigator reads the interstitial's class name, which ShellFakes.h uses too.
namespace lobwick::shell::test::ads {

// Has an advert only between a create() that succeeds and dispose(); a create() that throws or is
// told to fail leaves hasAdvert() false.
class FakeMenuBanner : public MenuBanner {
  public:
    bool hasAdvert() const override { return _made && !disposed; }
    void create() override {
        // Counted before the throw, so a failed attempt shows in the count too.
        ++creates;
        if (createThrows) throw std::runtime_error("the ad network has no native side on this device");
        _made = !createFails;
    }
    void show() override {
        if (showThrows) throw std::runtime_error("showBanner failed");
        shown = true;
    }
    void hide() override { shown = false; }
    void centreAd() override { offCentre = false; }
    void offCentreAd() override { offCentre = true; }
    void dispose() override {
        disposed = true;
        shown = false;
    }

    bool createThrows = false;
    bool createFails = false;
    bool showThrows = false;
    int creates = 0;
    bool shown = false;
    // Empty until the first placement call, which tells a banner never placed from one that was
    // centred.
    std::optional<bool> offCentre;
    bool disposed = false;

  private:
    bool _made = false;
};

class FakeCrossPromo : public CrossPromoOverlay {
  public:
    void init() override {
        ++inits;
        if (initThrows) throw std::runtime_error("the ad network has no native side on this device");
    }
    void dispose() override {
        ++disposes;
        // A card that never showed, or is already gone, is counted but announces nothing.
        // Listeners hear one false for each true.
        if (!_visible) return;
        // Cleared before the dispatch, so that a listener asking visible() already gets false.
        _visible = false;
        _changed.dispatch(false);
    }
    bool visible() const override { return _visible; }
    platform::Listenable<bool> visibilityChanged() const override { return _changed.listenable(); }
    // The advert has loaded: the card shows.
    void load() {
        _visible = true;
        _changed.dispatch(true);
    }

    bool initThrows = false;
    int inits = 0;
    int disposes = 0;
    std::shared_ptr<platform::DisplayObjectContainer> root;

  private:
    bool _visible = false;
    platform::Signal<bool> _changed;
};

// Named as the navigator reads the interstitial screen's class.
class InterstitialAdView : public InterstitialScreen {
  public:
    explicit InterstitialAdView(App& app) : InterstitialScreen(&app.uiTick(), &app, app.storeManager()) {}

    void prepareAd() override {
        ++prepares;
        if (prepareThrows) throw std::runtime_error("the ad network has no native side on this device");
        // Each preparation starts the loading again: an advert made ready by load() is not ready
        // after a second prepareAd(), unless readyAtOnce is set.
        _ready = readyAtOnce;
    }
    bool ready() const override { return _ready; }
    void stopPrepareAd() override {
        ++stopPrepares;
        _ready = false;
    }
    void prepare() override { ++prepared; }
    void start() override {
        // The base screen's start and stop really run, since the navigator works with this object
        // as a real screen; dispose() below is only counted.
        InterstitialScreen::start();
        ++starts;
    }
    void stop() override {
        ++stops;
        InterstitialScreen::stop();
    }
    void dispose() override { ++disposes; }
    // The advert loaded after its preparation.
    void load() { _ready = true; }

    bool readyAtOnce = false;
    bool prepareThrows = false;
    int prepares = 0, stopPrepares = 0, prepared = 0, starts = 0, stops = 0, disposes = 0;

  private:
    bool _ready = false;
};

class FakeRewardedVideos : public RewardedVideos {
  public:
    void start() override {
        ++starts;
        // A failed start leaves the controller disabled without throwing.
        _enabled = startSucceeds;
    }
    bool isSDKEnabled() const override { return _enabled; }
    bool isAvailable() const override { return available; }
    void load() override { ++loads; }
    void show(std::function<void(bool)> watched) override {
        // Answers within the call itself, and with false; an empty callback is allowed.
        if (watched) watched(false);
    }

    bool startSucceeds = true;
    bool available = false;
    int starts = 0, loads = 0;

  private:
    bool _enabled = false;
};

// The policy's parts, each made by a recording fake the test can reach and shape before it is
// made.
struct FakeAdvertParts {
    // Exists before any factory runs, so a test can set its flags before the policy asks for it.
    // The factory returns this same object at each call.
    std::shared_ptr<FakeRewardedVideos> videos = std::make_shared<FakeRewardedVideos>();
    // Shapes each banner and interstitial as it is made.
    std::function<void(FakeMenuBanner&)> shapeBanner;
    std::function<void(InterstitialAdView&)> shapeInterstitial;
    std::vector<std::shared_ptr<FakeMenuBanner>> banners;
    std::vector<std::shared_ptr<InterstitialAdView>> interstitials;
    std::vector<std::shared_ptr<ScorecardBanner>> scorecards;
    std::vector<std::shared_ptr<FakeCrossPromo>> crossPromos;
    bool crossPromoInitThrows = false;
    // Left empty, it makes the level factory answer with no level.
    std::function<std::optional<int>()> apiLevel;
    int videoFactoryCalls = 0;

    AdvertParts parts() {
        AdvertParts p;
        // The lambdas read the fields when they are called, not when parts() runs. Hooks set later
        // still work, and after the whole struct is assigned anew, an older policy's factories
        // fill the new lists.
        p.rewardedVideos = [this]() -> std::shared_ptr<RewardedVideos> {
            ++videoFactoryCalls;
            return videos;
        };
        p.menuBanner = [this]() -> std::shared_ptr<MenuBanner> {
            auto banner = std::make_shared<FakeMenuBanner>();
            // Shaped before the policy receives it, so a flag such as createThrows already holds
            // at the first create().
            if (shapeBanner) shapeBanner(*banner);
            banners.push_back(banner);
            return banner;
        };
        p.scorecardBanner = [this]() {
            auto banner = std::make_shared<ScorecardBanner>();
            scorecards.push_back(banner);
            return banner;
        };
        p.interstitial = [this](App& app) -> std::shared_ptr<InterstitialScreen> {
            auto screen = std::make_shared<InterstitialAdView>(app);
            if (shapeInterstitial) shapeInterstitial(*screen);
            interstitials.push_back(screen);
            return screen;
        };
        p.crossPromo = [this](App&, std::shared_ptr<platform::DisplayObjectContainer> root)
            -> std::shared_ptr<CrossPromoOverlay> {
            auto overlay = std::make_shared<FakeCrossPromo>();
            overlay->root = std::move(root);
            overlay->initThrows = crossPromoInitThrows;
            crossPromos.push_back(overlay);
            return overlay;
        };
        p.androidApiLevel = [this] { return apiLevel ? apiLevel() : std::nullopt; };
        return p;
    }
    // The latest one made, or null when none was. The pointer is borrowed from the list and ends
    // with it when the fakes are replaced.
    FakeMenuBanner* banner() const { return banners.empty() ? nullptr : banners.back().get(); }
    InterstitialAdView* interstitial() const {
        return interstitials.empty() ? nullptr : interstitials.back().get();
    }
    FakeCrossPromo* crossPromo() const { return crossPromos.empty() ? nullptr : crossPromos.back().get(); }
};

}  // namespace lobwick::shell::test::ads
