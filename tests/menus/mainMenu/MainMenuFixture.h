/*
 * Runs the real hub inside a headless application and lets a test drive it with taps, drags and
 * stepped frames. SetUp prepares the host, the stores and the native bridge but no App. The first
 * open() builds the App, so a test can change settings, add promotions or swap the host before
 * calling it. Factories and callbacks then record what happens in hubs, shown, cards and opened,
 * and the query helpers read the latest hub. Those helpers need an earlier open(), since they use
 * hub() without a null check.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "engine/display/BitmapButton.h"
#include "engine/utils/ScreenSize.h"
#include "menus/mainMenu/MainMenu.h"
#include "menus/mainMenu/MainMenuItemRenderer.h"
#include "nativeExtensions/facebook/DesktopFacebook.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/LinkOpener.h"
#include "platform/native/NativeBridge.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"
#include "support/ShippedStrings.h"
#include "widgets/CentredHList.h"
#include "widgets/HostessOverlayView.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menus::test {

// A screen the hub leads to: it only notes that it was made.
class Destination : public shell::ViewContainer {
  public:
    explicit Destination(shell::App& app) : ViewContainer(&app.uiTick(), &app, app.storeManager()) {}
};

// A headless host stepping 20 ms frames, real settings, progress and promotion stores in a
// temporary storage directory, an App with the real hostess card and the game-service stand-in,
// the hub made through App as the program makes it, and the screens it leads to as stand-ins that
// note their class.
class MainMenuTest : public data::test::DataTest {
  protected:
    // Shared by makeHost and stepMs, so that milliseconds turn into the right number of host
    // frames.
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        DataTest::SetUp();
        host = makeHost(1334, 750);
        openStores();
        // The bridge is reached through a static accessor and outlives one test, so it is reset
        // here and again in TearDown. The reset precedes the install so that it cannot undo it.
        platform::native::NativeBridge::main().reset();
        platform::native::NativeBridge::main().install(nativeExtensions::Facebook::extensionId, facebook);
        nativeExtensions::Facebook::reset();
    }
    void TearDown() override {
        // The hubs and the App go first, while the stores and the host they point to still exist.
        closeAll();
        nativeExtensions::Facebook::reset();
        platform::native::NativeBridge::main().reset();
        // Both settings are static, so a value changed by one test would otherwise carry over into
        // the next.
        data::AppConfig::IsFriendsChallengeEnabled = friendsWas;
        data::AppConfig::platform = platformWas;
        DataTest::TearDown();
    }

    std::unique_ptr<platform::HeadlessHost> makeHost(int w, int h) {
        platform::HeadlessHost::Options o;
        o.screenWidth = w;
        o.screenHeight = h;
        o.frameTime = kFrame;
        auto made = std::make_unique<platform::HeadlessHost>(o);
        // ScreenSize is static and follows the host made last. A test that wants another screen
        // size must put the new host in place before makeApp, because the App keeps pointers to
        // its stage and clock.
        engine::ScreenSize::init(w, h, &made->stage(), 326);
        return made;
    }

    void openStores() {
        // The settings store comes first because the promotion store is built on its connection
        // and keeps to the same database.
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        stores.progressStore = std::make_unique<data::ProgressStore>();
        stores.promoStore =
            std::make_unique<data::PromoStore>(stores.settingsStore->connection, stores.settingsStore.get());
    }

    data::SettingsStore& settings() { return *stores.settingsStore; }
    double setting(std::string_view key) { return stores.settingsStore->retrieve(key); }

    // The application on the host's stage, with every screen the hub reaches.
    void makeApp() {
        root = std::make_shared<platform::Sprite>();
        root->setName("app");
        host->stage().addChild(root);
        auto factory = widgets::HostessOverlayView::factory();
        app = std::make_unique<shell::App>(shell::App::Parts{
            root, &host->stage(), &host->loop().uiClock(), &stores,
            [this, factory](shell::App& a, std::shared_ptr<platform::DisplayObjectContainer> r,
                            shell::HostessMessage m) {
                // The title is copied before the message is moved into the real factory on the
                // next line; afterwards it could be empty.
                cards.push_back(m.title);
                return factory(a, std::move(r), std::move(m));
            }});
        app->tutorialManager = std::make_unique<shell::TutorialManager>(*app);
        playGames = std::make_shared<nativeExtensions::ScriptedPlayGames>();
        app->setPlayGames(playGames);
        app->setScreenFactory("MainMenu", [this](shell::App& a, const shell::ScreenArgs&) {
            auto hub = std::make_shared<MainMenu>(&a.uiTick(), &a, a.storeManager());
            // Keeps a second owner, so a test can still inspect a hub after the App has let go of
            // it.
            hubs.push_back(hub);
            return hub;
        });
        for (const char* name : {"ClubMenu", "WorldDomMenu", "DailyChallengeMenu", "SlamsMenu",
                                 "QuillmoorMenu", "FriendChallengeMenu", "FriendChallengeInstructions"})
            app->setScreenFactory(name, [this, name](shell::App& a, const shell::ScreenArgs&) {
                // The name is captured by value. It points to a string literal, so it stays valid
                // when the factory runs long after the loop has ended.
                shown.emplace_back(name);
                return std::make_shared<Destination>(a);
            });
    }

    // Shows the hub through App and steps until it has started.
    MainMenu& open(bool dailyAvailable = false) {
        if (!app) makeApp();
        // Set before the hub is shown, so that the hub finds the value while it is being built.
        // Later calls reuse the same App.
        app->isDailyChallengeAvailable = dailyAvailable;
        app->showMainMenu();
        settle();
        return *hub();
    }

    // Steps until no screen change runs.
    void settle() {
        // The limit of 200 steps keeps a change that never ends from hanging the test. Reaching it
        // raises no failure; the caller simply continues.
        for (int i = 0; i < 200 && app->isChangingScreen(); ++i)
            host->step();
    }

    // The hub made last, or null before the first one.
    MainMenu* hub() const { return hubs.empty() ? nullptr : hubs.back().get(); }
    MainMenuItemRenderer* tileAt(int i) const { return hub()->tile(i); }
    // Gives the first tile with this id, or null when there is none, which enabled() accepts.
    MainMenuItemRenderer* tileOf(const std::string& id) const {
        const auto& t = hub()->tiles();
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i]->id == id) return tileAt(static_cast<int>(i));
        return nullptr;
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& t : hub()->tiles())
            out.push_back(t->id);
        return out;
    }
    int centred() const { return hub()->menu()->middleItem(); }
    std::string centredId() const { return hub()->tiles()[centred()]->id; }
    // A missing tile or one without a button counts as disabled.
    bool enabled(MainMenuItemRenderer* t) const { return t && t->button() && t->button()->enabled(); }
    std::vector<bool> enabledTiles() const {
        std::vector<bool> out;
        for (std::size_t i = 0; i < hub()->tiles().size(); ++i)
            out.push_back(enabled(tileAt(static_cast<int>(i))));
        return out;
    }
    std::vector<std::string> lockedTiles() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < hub()->tiles().size(); ++i)
            if (tileAt(static_cast<int>(i))->isLocked()) out.push_back(hub()->tiles()[i]->id);
        return out;
    }

    // Rounds to whole frames: 100 ms gives 0.1 / 0.02 = 5 frames, while 5 ms gives 0.25 and so
    // steps 0.
    void stepMs(double ms) { host->step(static_cast<int>(std::lround(ms / 1000 / kFrame))); }

    // The first shown object of that name, depth first from the stage.
    platform::DisplayObject* findShown(const std::string& name) const {
        // A std::function, because the lambda has to call itself by name.
        std::function<platform::DisplayObject*(platform::DisplayObject*)> walk =
            [&](platform::DisplayObject* o) -> platform::DisplayObject* {
            // An invisible parent hides its whole branch, so a visible child beneath it is not
            // found.
            if (!o || !o->visible()) return nullptr;
            if (o->name() == name) return o;
            if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(o))
                for (int i = 0; i < c->numChildren(); ++i)
                    if (auto* found = walk(c->getChildAt(i).get())) return found;
            return nullptr;
        };
        return walk(&host->stage());
    }
    // Taps the middle of the named object as a finger would; false when it is not shown or
    // something else lies on top of it.
    bool tap(const std::string& name) {
        auto* target = findShown(name);
        if (!target) return false;
        const auto b = target->getBounds(nullptr);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        const platform::DisplayObject* hit = host->stage().hitTest(x, y);
        // The hit is often a descendant of the target, such as a label in a button, so its parents
        // are climbed until the target or the top is reached.
        for (const platform::DisplayObject* o = hit; o; o = o->parent())
            if (o == target) {
                host->tap(x, y);
                host->step(2);
                return true;
            }
        return false;
    }
    // Drags the carousel by `tiles` pitches (positive: to later tiles) over `frames` frames; a
    // finger stays on the stage, so at most about two tiles a stroke.
    void dragCarousel(double tiles, int frames = 10) {
        const double cx = engine::ScreenSize::stageCentre.x, cy = engine::ScreenSize::stageCentre.y;
        // The stroke is centred on the stage. For one tile of 580 units at scale 1 it runs from cx
        // + 290 to cx - 290; a negative count swaps the ends.
        const double dx = tiles * MainMenu::itemWidth * engine::ScreenSize::scale;
        host->drag({cx + dx / 2, cy}, {cx - dx / 2, cy}, frames);
    }

    // A promotion of today in the store; its picture, when given, written into the cache.
    void addPromo(const std::string& image, const std::string& link, bool redirects, int pictureW = 0,
                  int pictureH = 0) {
        data::Promo p;
        p.image = image;
        p.link = link;
        p.redirects = redirects;
        // A very wide window instead of the current day, so the result does not hang on the clock.
        p.startTime = data::Date::fromSeconds(0);
        p.endTime = data::Date::fromSeconds(4e9);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(stores.promoStore->store(p));
        if (pictureW > 0) {
            platform::BitmapData picture(pictureW, pictureH, 0xFF1E88E5);
            // Leaves a 20 pixel border in the first colour: a 580 x 430 picture gets a 540 x 390
            // inner area. Both sides must therefore exceed 40.
            picture.fillRect({20, 20, pictureW - 40.0, pictureH - 40.0}, 0xFFFFD43B);
            ASSERT_TRUE(picture.encodePng((data::AppConfig::cacheDirectory() / image).string()));
        }
    }

    void winWorldDom(const std::string& id) {
        data::BestScoreWorldDom best;
        best.matchId = id;
        best.won = true;
        best.stars = 3;
        stores.progressStore->storeWorldDom(best);
    }

    std::vector<std::string> events() const {
        std::vector<std::string> out;
        // Keeps the recorded order and skips records of other kinds.
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event) out.push_back(r.name);
        return out;
    }

    long countEvent(const std::string& name) const {
        const auto all = events();
        return std::count(all.begin(), all.end(), name);
    }

    void closeAll() {
        // Drops the extra owners before the App, and the App before its root. The checks on root
        // let this run when no App was made, or twice. A later open() builds a new App, but shown,
        // cards and opened keep their entries.
        hubs.clear();
        app.reset();
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
    }

    lobwick::test::ShippedStringsStore strings;
    // Members are destroyed in reverse order, so the stores and the host must stay declared above
    // root, app and hubs, which depend on them.
    data::StoreManager stores;
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<shell::App> app;
    std::shared_ptr<nativeExtensions::ScriptedPlayGames> playGames;
    // The social network's native side, with no session unless a test opens one.
    std::shared_ptr<nativeExtensions::DesktopFacebook> facebook =
        std::make_shared<nativeExtensions::DesktopFacebook>();
    std::vector<std::shared_ptr<MainMenu>> hubs;
    std::vector<std::string> shown;
    std::vector<std::string> cards;
    std::vector<std::string> opened;
    // Declared after opened, so the list it writes to exists first and is destroyed last.
    platform::ScopedLinkOpener opener{[this](const std::string& url) { opened.push_back(url); }};
    // Read while the fixture is constructed, before SetUp or the test body can change the
    // settings.
    bool friendsWas = data::AppConfig::IsFriendsChallengeEnabled;
    std::string platformWas = data::AppConfig::platform;
};

}  // namespace lobwick::menus::test
