#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"
#include "shell/Adverts.h"
#include "shell/App.h"
#include "shell/HostessCard.h"
#include "shell/RateDialog.h"
#include "shell/RatingPromptManager.h"
#include "shell/ScreenRoles.h"
#include "shell/ViewContainer.h"
#include "shell/transitions/BlackFadeTransition.h"

namespace lobwick::shell::test {

// What the fakes did, in order: "ClubMenu prepare", "banner ClubMenu", ...
using Journal = std::vector<std::string>;

// A screen that writes its lifecycle to the journal under the class it was made for.
class FakeScreen : public ViewContainer {
  public:
    // The journal label is this argument, not the C++ class name, so a test that reads both must
    // pass matching values.
    FakeScreen(std::string name, App& app, ScreenArgs args, Journal& journal)
        : ViewContainer(&app.uiTick(), &app, app.storeManager()),
          name(std::move(name)),
          args(std::move(args)),
          _journal(journal) {}

    void prepare() override { note("prepare"); }
    // The base starts first and the note follows, while stop() notes first and then calls the
    // base. Anything the base call itself triggers is therefore journalled before "start" and
    // after "stop".
    void start() override {
        ViewContainer::start();
        note("start");
    }
    void stop() override {
        note("stop");
        ViewContainer::stop();
    }
    void dispose() override { note("dispose"); }

    const std::string name;
    const ScreenArgs args;
    int backs = 0;

  protected:
    // Counted rather than journalled, so back presses don't disturb an expected journal sequence.
    void handleBackButton(platform::Event&) override { ++backs; }
    void note(const std::string& what) { _journal.push_back(name + " " + what); }

  private:
    Journal& _journal;
};

// Screens whose own class name the navigator reads.
class ClubMenu : public FakeScreen {
  public:
    using FakeScreen::FakeScreen;
};
class WorldDomMenu : public FakeScreen {
  public:
    using FakeScreen::FakeScreen;
};
class InterstitialAdView : public FakeScreen {
  public:
    using FakeScreen::FakeScreen;
};
class SlamDraw : public FakeScreen, public SlamDrawScreen {
  public:
    using FakeScreen::FakeScreen;
    std::string slamId() const override { return args.slamId; }
    std::string slamGender() const override { return args.gender; }
};

// The advert policy, set by the test.
class FakeAdverts : public Adverts {
  public:
    explicit FakeAdverts(Journal& journal) : _journal(journal) {}

    void prepareForMatch() override { ++prepares; }
    bool isInterstitialAllowedLate() const override { return late; }
    std::shared_ptr<ViewContainer> interstitial() const override { return ad; }
    bool interstitialReady() const override { return ready; }
    // Both this and forgetInterstitial() drop the fake's reference, but only this one raises
    // kills, which lets a test tell them apart. A caller still holding the pointer from
    // interstitial() keeps the screen alive.
    void killInterstitial() override {
        ++kills;
        ad.reset();
    }
    void forgetInterstitial() override { ad.reset(); }
    // The cast goes by the real type, whatever the screen's label; a null view gives false.
    bool isInterstitialScreen(const ViewContainer* v) const override {
        return dynamic_cast<const InterstitialAdView*>(v) != nullptr;
    }
    // A null view, or one that isn't a FakeScreen, is journalled as "banner ?".
    void applyMenuBannerRule(ViewContainer* v) override {
        const auto* s = dynamic_cast<const FakeScreen*>(v);
        _journal.push_back("banner " + (s ? s->name : std::string("?")));
    }
    // The count rises even when no overlay was present, so it measures calls, not overlays
    // removed.
    void hideCrossPromoOverlay() override {
        crossPromoExists = crossPromoVisible = false;
        ++crossPromoHides;
    }
    bool crossPromoOverlayExists() const override { return crossPromoExists; }
    bool isCrossPromoOverlayVisible() const override { return crossPromoVisible; }
    bool crossPromoAllowedOn(const std::string& screenClass) const override {
        return crossPromoScreens.count(screenClass) != 0;
    }

    bool late = false;
    bool ready = false;
    std::shared_ptr<ViewContainer> ad;
    int prepares = 0;
    int kills = 0;
    bool crossPromoExists = false;
    bool crossPromoVisible = false;
    int crossPromoHides = 0;
    // Empty by default, so no screen class allows the cross promo until the test inserts its name.
    std::set<std::string> crossPromoScreens;

  private:
    Journal& _journal;
};

// A hostess card that opens and closes at once.
class FakeCard : public HostessCard {
  public:
    explicit FakeCard(Journal& journal) : _journal(journal) {}
    void start() override { _journal.push_back("card start"); }
    // Only the first call is journalled; repeats return early, so "card close" appears at most
    // once per card.
    void stopAndInvokeCallback() override {
        if (_closed) return;
        _closed = true;
        _journal.push_back("card close");
    }
    bool closed() const override { return _closed; }

  private:
    Journal& _journal;
    bool _closed = false;
};

// A rate dialog on the display, closed by the test.
class FakeRateDialog : public platform::Sprite, public RateDialog {
  public:
    explicit FakeRateDialog(Journal& journal) : _journal(journal) {}
    void start() override { _journal.push_back("dialog start"); }
    platform::Listenable<> closingSignal() const override { return closing.listenable(); }
    // The test fires this itself; the app sees just the listenable end through closingSignal().
    platform::Signal<> closing;

  private:
    Journal& _journal;
};

// Asks for a rating when told to; the dialog is laid on the root above the incoming screen.
class FakeRatingPrompt : public RatingPromptManager {
  public:
    FakeRatingPrompt(App& app, Journal& journal) : RatingPromptManager(app), _journal(journal) {}
    // The result of the match is recorded but has no say in the answer, which is always due.
    bool shouldShowRatingAfterMatch(bool won) override {
        asked.push_back(won);
        return due;
    }
    void showRating() override {
        // Nothing is created yet: dialog stays null until the transition reports the next prepared
        // screen. The callback captures this, so the connection is kept in a member.
        _prepared = _app.menuTransition().newViewPrepared().addOnce(
            [this](const std::shared_ptr<platform::DisplayObject>& screen) {
                dialog = std::make_shared<FakeRateDialog>(_journal);
                auto& root = _app.root();
                // The screen must already be a child of the root here. With the screen at index 2
                // the dialog goes in at 3, directly above it and below whatever was at 3 before.
                root.addChildAt(dialog, root.getChildIndex(screen.get()) + 1);
                rateView = dialog;
            });
    }

    bool due = false;
    std::vector<bool> asked;
    std::shared_ptr<FakeRateDialog> dialog;

  private:
    Journal& _journal;
    platform::ScopedConnection _prepared;
};

}  // namespace lobwick::shell::test
