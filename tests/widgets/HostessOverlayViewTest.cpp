/*
 * Plays hostess cards through shell::App with timers moved by hand, so that a fade can be halted
 * at a given step and read as alpha values. CardFixture opens cards on a root, fires their buttons
 * by name and logs the answers. A card is closed by a button, from outside, by a newer card or by
 * the back key, and its answer comes only when the closing fade is over. Later tests add a screen
 * that hears answers only while it is started, and repeat the flow on a headless host that
 * advances by frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/display/DisplayTestSupport.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/host/HeadlessHost.h"
#include "shell/ViewContainer.h"

namespace lobwick::widgets {
namespace {

using tests::widgets::AppFixture;
using tests::widgets::FakeStrings;
using tests::widgets::picture;

// One fade step in milliseconds, 20. The tests count in these steps: 15 to open and 32 to close.
constexpr double kStep = HostessOverlayView::stepTime;

// The app, the root and the timers come from the base; this adds the screen size, the strings and
// a log of answers.
struct CardFixture : AppFixture {
    tests::display::ScopedScreen screen{1.0, 1386, 768};
    FakeStrings strings;
    std::vector<std::string> answers;

    // The tag goes in front of the answer and tells two cards apart in one log. With one button no
    // second callback is passed, and that count decides what a card closed from outside answers.
    platform::Connection open(bool twoButtons, std::string tag = "") {
        // The tag is captured by value, since the callbacks run long after open has returned.
        auto yes = [this, tag] { answers.push_back(tag + "yes"); };
        auto no = [this, tag] { answers.push_back(tag + "no"); };
        return twoButtons ? app.showHostessOverlay("Title", "Text", yes, no, std::nullopt, "NO")
                          : app.showHostessOverlay("Title", "Text", yes);
    }
    // The card App holds, read back from the root: its background is the first child it added.
    std::vector<double> alphas() const {
        std::vector<double> out;
        for (const auto& c : root->children())
            out.push_back(c->alpha());
        return out;
    }
    void click(const char* name) {
        // Fires the button's own signal, with no pointer or hit test involved. The ASSERT leaves
        // only this function, so a test runs on after a missing button.
        auto b = std::dynamic_pointer_cast<engine::BitmapButton>(root->getChildByName(name));
        ASSERT_TRUE(b) << name;
        b->click.dispatch();
    }
};

TEST(HostessOverlayView, FadesInOverFifteenStepsAndOutOverThirtyTwo) {
    CardFixture f;
    f.open(true);
    ASSERT_EQ(f.root->numChildren(), 3);  // card, yes, no
    EXPECT_EQ(f.alphas(), (std::vector<double>{0, 0, 0}));
    for (int k = 1; k <= 15; ++k) {
        f.advanceMs(kStep);
        for (double a : f.alphas())
            EXPECT_NEAR(a, k / 15.0, 1e-9) << "opening step " << k;
    }
    // The last step lands exactly on 1.
    EXPECT_EQ(f.alphas(), (std::vector<double>{1, 1, 1}));
    // This is 25 steps more than the opening needs; alpha must not run on past 1.
    f.advanceMs(500);
    EXPECT_EQ(f.alphas(), (std::vector<double>{1, 1, 1}));

    f.app.hideHostessOverlay();
    // Each step takes 1/32 off, so after step 31 the card still stands at 1/32 and has not
    // answered. The next step removes it and answers.
    for (int k = 1; k <= 31; ++k) {
        f.advanceMs(kStep);
        for (double a : f.alphas())
            EXPECT_NEAR(a, 1 - k / 32.0, 1e-9) << "closing step " << k;
    }
    EXPECT_TRUE(f.answers.empty());
    f.advanceMs(kStep);
    // 650 / 20 is cut to 32 steps: gone and answered at 640 ms, not one step later.
    EXPECT_EQ(f.root->numChildren(), 0);
    EXPECT_EQ(f.answers, (std::vector<std::string>{"no"}));
    f.advanceMs(1000);
    EXPECT_EQ(f.answers.size(), 1u);
}

// How a card is closed against what it answers, 640 ms after the close.
TEST(HostessOverlayView, AnswersByItsButtonsAndOtherwiseByItsCount) {
    struct Case {
        const char* name;
        bool twoButtons;
        const char* close;  // "yes", "no", "hide", "replace"
        const char* answer;
    };
    const Case cases[] = {
        {"one button, tapped", false, "yes", "yes"},
        {"one button, closed from outside", false, "hide", "yes"},
        {"one button, replaced", false, "replace", "yes"},
        {"two buttons, yes tapped", true, "yes", "yes"},
        {"two buttons, no tapped", true, "no", "no"},
        {"two buttons, closed from outside", true, "hide", "no"},
        {"two buttons, replaced", true, "replace", "no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardFixture f;
        f.open(c.twoButtons, "first ");
        // Five of the fifteen opening steps, so every way of closing meets a fade that is still
        // under way.
        f.advanceMs(5 * kStep);
        const std::string close = c.close;
        if (close == "yes") f.click("yesButton");
        if (close == "no") f.click("noButton");
        if (close == "hide") f.app.hideHostessOverlay();
        if (close == "replace") f.open(false, "second ");
        // The flag drops when the close begins, not when the fade ends. After a replacement it
        // stands for the new card.
        EXPECT_EQ(f.app.isOverlayVisible(), close == "replace");
        // One step short of the closing fade, the last point at which no answer may have come.
        f.advanceMs(31 * kStep);
        EXPECT_TRUE(f.answers.empty());
        f.advanceMs(kStep);
        // In the replace case the second card is still open, so the first one's answer has to
        // stand alone.
        EXPECT_EQ(f.answers, (std::vector<std::string>{std::string("first ") + c.answer}));
    }
}

TEST(HostessOverlayView, ATapDuringTheOpeningFadesOutFromTheAlphaReachedAndAnswersOnce) {
    CardFixture f;
    f.open(false);
    f.advanceMs(5 * kStep);
    f.click("yesButton");
    f.click("yesButton");  // a second quick tap: the buttons no longer answer
    f.advanceMs(kStep);
    // The opening had reached 5/15, and the first closing step takes 1/32 off that: 0.333 - 0.031
    // = 0.302. A fade that began again from 1 would give 0.969.
    for (double a : f.alphas())
        EXPECT_NEAR(a, 5 / 15.0 - 1 / 32.0, 1e-9);
    // The close lasts 32 steps whatever alpha it starts from, here 1 + 30 + 1. At 1/32 a step,
    // 5/15 is used up by the 11th, yet the answer waits for the last.
    f.advanceMs(30 * kStep);
    EXPECT_TRUE(f.answers.empty());
    f.advanceMs(kStep);
    EXPECT_EQ(f.answers, (std::vector<std::string>{"yes"}));
    EXPECT_EQ(f.root->numChildren(), 0);
}

TEST(HostessOverlayView, ASecondCardClosesTheFirstWhichAnswersAfterItsFade) {
    CardFixture f;
    std::vector<bool> visibility;
    auto listen = f.app.hostessOverlayVisibilityChanged().add([&](bool v) { visibility.push_back(v); });
    f.open(false, "first ");
    f.advanceMs(15 * kStep);
    f.open(true, "second ");
    // A replacement reports false for the old card before true for the new one.
    EXPECT_EQ(visibility, (std::vector<bool>{true, false, true}));
    // Both cards are on the root during the change: background and one button of the old,
    // background and two buttons of the new.
    EXPECT_EQ(f.root->numChildren(), 2 + 3);
    f.advanceMs(15 * kStep);
    // The new card is in, the old one half out.
    EXPECT_NEAR(f.root->getChildAt(0)->alpha(), 1 - 15 / 32.0, 1e-9);
    // The last of the five children is the new card's no button, as the older card's children come
    // first.
    EXPECT_EQ(f.root->getChildAt(4)->alpha(), 1);
    // With the 15 before, this makes 32 steps since the replacement, so the old card answers and
    // goes while the new one stays.
    f.advanceMs(17 * kStep);
    EXPECT_EQ(f.answers, (std::vector<std::string>{"first yes"}));
    EXPECT_EQ(f.root->numChildren(), 3);
    EXPECT_TRUE(f.app.isOverlayVisible());
    // Hiding with no card open says nothing.
    f.app.hideHostessOverlay();
    f.app.hideHostessOverlay();
    EXPECT_EQ(visibility, (std::vector<bool>{true, false, true, false}));
}

TEST(HostessOverlayView, MissingLabelsTakeTheDefaultTexts) {
    CardFixture f;
    // These are text ids. The name noButton is also what the button itself is called on the root,
    // which is a separate lookup.
    f.strings.texts = {{"continueButton", "GO ON"}, {"noButton", "NOPE"}};
    auto nothing = [] {};
    f.app.showHostessOverlay("T", "M", nothing, nothing);
    auto defaults = std::dynamic_pointer_cast<engine::BitmapButton>(f.root->getChildByName("yesButton"));
    auto defaultNo = std::dynamic_pointer_cast<engine::BitmapButton>(f.root->getChildByName("noButton"));
    CardFixture g;
    g.app.showHostessOverlay("T", "M", nothing, nothing, "GO ON", "NOPE");
    auto given = std::dynamic_pointer_cast<engine::BitmapButton>(g.root->getChildByName("yesButton"));
    auto givenNo = std::dynamic_pointer_cast<engine::BitmapButton>(g.root->getChildByName("noButton"));
    CardFixture h;
    h.app.showHostessOverlay("T", "M", nothing, nothing, "LATER", "NOT THIS");
    auto other = std::dynamic_pointer_cast<engine::BitmapButton>(h.root->getChildByName("yesButton"));
    ASSERT_TRUE(defaults && defaultNo && given && givenNo && other);
    using R = platform::BitmapData::CompareResult;
    EXPECT_EQ(picture(*defaults)->compare(*picture(*given)), R::Equal);
    EXPECT_EQ(picture(*defaultNo)->compare(*picture(*givenNo)), R::Equal);
    // Shows that the comparison can tell labels apart; the equalities above would also hold if no
    // label were drawn.
    EXPECT_NE(picture(*defaults)->compare(*picture(*other)), R::Equal);
    // The no button stands left of the yes button, 10 units apart, on the same line.
    EXPECT_EQ(defaultNo->y(), defaults->y());
    EXPECT_NEAR(defaultNo->x() + defaultNo->width() + 10, defaults->x(), 1e-9);
}

// A screen that keeps the card's answer only while it is started.
class QuestionScreen : public shell::ViewContainer {
  public:
    using ViewContainer::ViewContainer;
    std::vector<std::string> heard;
    void ask() {
        // Holding the connection in whileStarted ties the answers to the screen: stop() cuts them
        // off, though the card itself goes on to close.
        whileStarted += app->showHostessOverlay(
            "Q", "?", [this] { heard.push_back("yes"); }, [this] { heard.push_back("no"); });
    }

  protected:
    // Reached when no open card has taken the key first.
    void handleBackButton(platform::Event&) override { heard.push_back("back"); }
};

TEST(HostessOverlayView, BackClosesTheCardFirstAndAStoppedScreenHearsNoAnswer) {
    CardFixture f;
    auto stage = std::make_shared<platform::Sprite>();
    // A second App on the fixture's root and timers, with a stage of its own to which the back key
    // is sent.
    shell::App app{
        shell::App::Parts{f.root, stage.get(), nullptr, nullptr, HostessOverlayView::factory(f.timers)}};
    // Gives back what dispatchEvent returns: false once a listener has suppressed the default
    // action, true if none has.
    auto back = [&] {
        platform::KeyboardEvent e(platform::KeyboardEvent::keyDown, platform::Keyboard::back);
        return stage->dispatchEvent(e);
    };
    {
        QuestionScreen screen(nullptr, &app, nullptr);
        screen.start();
        screen.ask();
        // Back takes the card away and suppresses the platform's own back action.
        EXPECT_FALSE(back());
        EXPECT_FALSE(app.isOverlayVisible());
        f.advanceMs(32 * kStep);
        EXPECT_EQ(screen.heard, (std::vector<std::string>{"no"}));
        // With the card gone, the same key falls through to the screen.
        back();
        EXPECT_EQ(screen.heard, (std::vector<std::string>{"no", "back"}));

        screen.ask();
        // The screen stops while the card is still open, so the fade runs its full 32 steps and
        // then finds nobody listening.
        screen.stop();
        app.hideHostessOverlay();
        f.advanceMs(32 * kStep);
        EXPECT_EQ(screen.heard, (std::vector<std::string>{"no", "back"}));
        // Stopped, the screen no longer hears keys.
        EXPECT_TRUE(back());
    }
}

// The card as a user meets it: a headless program whose root lies on the stage.
TEST(HostessOverlayView, ATapOnItsNamedButtonThroughTheHeadlessDriverAnswers) {
    platform::HeadlessHost host;
    engine::ScreenSize::init(1334, 750, &host.stage(), 326);
    FakeStrings strings;
    auto root = std::make_shared<platform::Sprite>();
    // The driver finds the button by a path of names, app/yesButton, so the root needs one.
    root->setName("app");
    host.stage().addChild(root);
    // No timers are handed to the factory here; the fade moves on as the host steps its frames.
    shell::App app{shell::App::Parts{root, &host.stage(), &host.loop().uiClock(), nullptr,
                                     HostessOverlayView::factory()}};
    std::vector<std::string> answers;
    app.showHostessOverlay(
        "Q", "?", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); });
    host.step(3);
    ASSERT_TRUE(host.tap("app/yesButton"));
    host.step(1);
    EXPECT_FALSE(app.isOverlayVisible());
    // 32 steps of 20 ms after the tap: 640 ms, 39 frames at 60 a second.
    host.step(37);
    EXPECT_TRUE(answers.empty());
    host.step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"yes"}));
    EXPECT_EQ(root->numChildren(), 0);

    // Back on the stage, heard by a started screen, closes a two-button card with no.
    QuestionScreen screen(&host.loop().uiClock(), &app, nullptr);
    screen.start();
    screen.ask();
    // Twenty frames are about 333 ms, enough for the 300 ms opening.
    host.step(20);
    host.pressBack();
    // About 683 ms, past the 640 ms of the closing fade.
    host.step(41);
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"no"}));
    screen.stop();
}

}  // namespace
}  // namespace lobwick::widgets
