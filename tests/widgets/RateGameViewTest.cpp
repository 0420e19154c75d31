/*
 * Drives the rating dialog through its ways of closing and checks what each leaves behind:
 * analytics records, the stored rating flag, opened links and the number of closing signals. The
 * fixture wires an application to recorded stores and links, and makeDialog gives a prepared
 * dialog under the root that a test still has to start. Most checks send clicks and keys straight
 * to the objects. The last test builds a second application on a headless host, so that taps
 * travel through a real stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "engine/display/DisplayTestSupport.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/LinkOpener.h"
#include "shell/RatingPromptManager.h"
#include "widgets/RateGameView.h"

namespace lobwick::widgets {
namespace {

using tests::widgets::FakeStrings;

// A dialog over a screen on the application's root, with stores, analytics and the store page
// recorded.
class RateGameViewTest : public data::test::DataTest {
  public:
    // The prompt manager is built from the application, so the application can only be pointed at
    // it here, once both exist.
    void SetUp() override {
        DataTest::SetUp();
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        app.ratingPromptManager = &prompts;
        root->addChild(screen);
    }
    // The platform is a static shared by the whole test program, so a value set by one test would
    // otherwise reach the next.
    void TearDown() override {
        data::AppConfig::platform = savedPlatform;
        DataTest::TearDown();
    }

    std::shared_ptr<RateGameView> makeDialog() {
        auto d = std::make_shared<RateGameView>(nullptr, &app, &stores);
        d->prepare();
        root->addChild(d);
        d->closing.add([this] { ++closings; });
        return d;
    }
    // The rating events, in order, with their answer where they carry one.
    std::vector<std::string> reports() const {
        std::vector<std::string> out;
        for (const auto& r : sink->records()) {
            // With a start position of 0, rfind can match only at the front, so this is a prefix
            // test.
            if (r.name.rfind("Rating", 0) != 0) continue;
            std::string line = r.name;
            // A record without the parameter stays bare, so showing reads "Rating showed" and a
            // refusal reads "Rating closed declined".
            if (r.params.count("accepted"))
                line += r.params.at("accepted").boolean() ? " accepted" : " declined";
            out.push_back(line);
        }
        return out;
    }
    // The key goes to the stage, not to the dialog, so it counts only while the dialog listens
    // there. The tests expect false when the dialog takes the key and true once it is gone.
    bool back() {
        platform::KeyboardEvent e(platform::KeyboardEvent::keyDown, platform::Keyboard::back);
        return stage->dispatchEvent(e);
    }

    std::string savedPlatform = data::AppConfig::platform;
    tests::display::ScopedScreen screenSize{1.0, 1386, 768};
    FakeStrings strings;
    tests::widgets::AppFixture timing;
    data::StoreManager stores;
    std::shared_ptr<platform::Sprite> stage = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> screen = std::make_shared<platform::Sprite>();
    // Members are built in the order they are declared: the root, stage, stores and timers passed
    // here must stay above this one, and the prompt manager, which takes the application, below
    // it.
    shell::App app{
        shell::App::Parts{root, stage.get(), nullptr, &stores, HostessOverlayView::factory(timing.timers)}};
    shell::RatingPromptManager prompts{app};
    std::vector<std::string> links;
    // The flag is read at the moment a link opens, so each entry carries the order of the two
    // steps as its last word.
    platform::ScopedLinkOpener opener{[this](const std::string& url) {
        // The rating is recorded before the store page opens.
        links.push_back(
            url + (stores.settingsStore->retrieve(data::Id::ratingComplete) == 1 ? " after" : " before"));
    }};
    int closings = 0;
};

TEST_F(RateGameViewTest, TheMessageIsThePlatformsOwn) {
    for (const char* platform : {"ios", "android", "desktop"}) {
        data::AppConfig::platform = platform;
        // Each pass counts its own lookups, and the dialog is made only after the platform is set.
        strings.asked.clear();
        RateGameView dialog(nullptr, &app, &stores);
        dialog.prepare();
        const bool ios = std::string(platform) == "ios";
        // True for exactly one lookup; a text asked for twice fails just like one never asked for.
        auto asked = [&](const char* id) {
            return std::count(strings.asked.begin(), strings.asked.end(), std::string(id)) == 1;
        };
        EXPECT_EQ(asked("ratePromptMessage"), ios) << platform;
        // Desktop has no message of its own: it is expected to ask for the Android one.
        EXPECT_EQ(asked("ratePromptMessageAndroid"), !ios) << platform;
        EXPECT_TRUE(asked("ratePromptButtonYes") && asked("ratePromptButtonNo"));
    }
}

TEST_F(RateGameViewTest, EachWayOfClosingReportsOnceAndClosesOnce) {
    struct Case {
        const char* name;
        std::function<void(RateGameViewTest&, RateGameView&)> act;
        std::vector<std::string> reports;
        bool opensStore;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"rate",
         [](RateGameViewTest&, RateGameView& d) { d.rate()->click.dispatch(); },
         {"Rating showed", "Rating closed accepted"},
         true,
         true},
        {"not now",
         [](RateGameViewTest&, RateGameView& d) { d.cancel()->click.dispatch(); },
         {"Rating showed", "Rating closed declined"},
         false,
         false},
        {"back key",
         [](RateGameViewTest& t, RateGameView&) { EXPECT_FALSE(t.back()); },
         {"Rating showed", "Rating closed declined"},
         false,
         false},
        {"a hostess card opens",
         [](RateGameViewTest& t, RateGameView&) { t.app.showHostessOverlay("T", "M"); },
         {"Rating showed"},
         false,
         false},
    };
    // All rows share one fixture, so everything a row can change is put back first. The card must
    // be hidden too, since a dialog started under a visible card closes at once and would report
    // "Rating unavailable".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink->clear();
        links.clear();
        closings = 0;
        stores.settingsStore->store(data::Id::ratingComplete, 0);
        app.hideHostessOverlay();
        auto dialog = makeDialog();
        dialog->start();
        c.act(*this, *dialog);
        EXPECT_EQ(reports(), c.reports);
        EXPECT_EQ(closings, 1);
        // The dialog has left the root, but the local pointer keeps it alive for the checks and
        // the late click below.
        EXPECT_FALSE(dialog->parent());
        EXPECT_FALSE(dialog->started());
        EXPECT_EQ(links, c.opensStore
                             ? std::vector<std::string>{"market://details?id=com.lobwick.tennis after"}
                             : std::vector<std::string>{});
        EXPECT_EQ(stores.settingsStore->retrieve(data::Id::ratingComplete), c.complete ? 1 : 0);
        // Closed, it answers nothing more.
        if (dialog->rate()) dialog->rate()->click.dispatch();
        back();
        EXPECT_EQ(reports(), c.reports);
    }
}

// The card is up before start, so the dialog is never reported as shown: one closing and a single
// "Rating unavailable" are all that come out.
TEST_F(RateGameViewTest, StartedUnderAnOpenHostessCardItClosesAtOnceAsUnavailable) {
    app.showHostessOverlay("T", "M");
    auto dialog = makeDialog();
    dialog->start();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(dialog->parent());
    // This has to be an assertion that ends the test, because front() below needs at least one
    // record.
    ASSERT_EQ(reports(), (std::vector<std::string>{"Rating unavailable"}));
    const auto params = sink->events("Rating unavailable").front().params;
    EXPECT_EQ(params.at("times").number(), 0);
    EXPECT_EQ(params.at("view").text(), "null");
    EXPECT_FALSE(params.at("nativePrompt").boolean());
    // Gone, the dialog neither hears Back nor closes the card.
    EXPECT_TRUE(back());
    EXPECT_TRUE(app.isOverlayVisible());
    EXPECT_EQ(reports(), (std::vector<std::string>{"Rating unavailable"}));
}

// The stores and the analytics sink are still the fixture's, while the stage, clock and
// application belong to the host.
TEST_F(RateGameViewTest, TheDialogSwallowsTapsAndItsButtonsAnswerThroughTheHeadlessDriver) {
    platform::HeadlessHost host;
    engine::ScreenSize::init(1334, 750, &host.stage(), 326);
    auto appRoot = std::make_shared<platform::Sprite>();
    // This name is the first part of the path "app/rateDialog/cancel" by which the button is
    // tapped below.
    appRoot->setName("app");
    host.stage().addChild(appRoot);
    shell::App hosted{shell::App::Parts{appRoot, &host.stage(), &host.loop().uiClock(), &stores,
                                        HostessOverlayView::factory()}};
    shell::RatingPromptManager hostedPrompts{hosted};
    hosted.ratingPromptManager = &hostedPrompts;
    int beneath = 0;
    // The listener sits on the dialog's parent, so a tap that the dialog let through would be
    // counted here.
    appRoot->addEventListener(platform::MouseEvent::click, [&](platform::Event&) { ++beneath; });

    auto dialog = std::make_shared<RateGameView>(&host.loop().uiClock(), &hosted, &stores);
    dialog->prepare();
    dialog->setX(engine::ScreenSize::stageCentre.x);
    dialog->setY(engine::ScreenSize::stageCentre.y);
    appRoot->addChild(dialog);
    dialog->start();
    host.tap(20, 20);  // the dim around the card
    host.step(2);
    EXPECT_EQ(beneath, 0);
    EXPECT_TRUE(dialog->parent());
    ASSERT_TRUE(host.tap("app/rateDialog/cancel"));
    host.step(2);
    EXPECT_FALSE(dialog->parent());
    EXPECT_EQ(reports(), (std::vector<std::string>{"Rating showed", "Rating closed declined"}));
    const auto params = sink->events("Rating closed").front().params;
    // Declining with the cancel button must not be reported as a wish never to be asked again.
    EXPECT_FALSE(params.at("neverShowAgain").boolean());
}

}  // namespace
}  // namespace lobwick::widgets
