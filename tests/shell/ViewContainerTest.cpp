/*
 * Sends key presses through a root sprite and checks which started screen, hostess card or
 * cross-promotion overlay answers them. The fixture builds an App on fakes that share one journal,
 * and press() reports both whether the default action was left to run and whether the event got
 * past the other listeners. A screen takes part only between start() and stop(), and the list of
 * started views is static, so it outlives a single fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "shell/ShellFakes.h"

namespace lobwick::shell::test {
namespace {

// Stops Back from reaching anything else but leaves the platform's own action to run.
class PassThroughScreen : public FakeScreen {
  public:
    using FakeScreen::FakeScreen;

  protected:
    void keyboardDown(platform::Event& e) override { e.stopImmediatePropagation(); }
};

class ViewContainerTest : public ::testing::Test {
  protected:
    std::shared_ptr<FakeScreen> screen(const std::string& name) {
        auto s = std::make_shared<FakeScreen>(name, app, ScreenArgs{}, journal);
        screens.push_back(s);
        return s;
    }
    // The two are independent: a listener can stop the event and still leave the default action
    // alone, which gives true and false.
    struct Pressed {
        bool defaultRan;
        bool reachedBelow;
    };
    Pressed press(int key = platform::Keyboard::back) {
        platform::KeyboardEvent e(platform::KeyboardEvent::keyDown, key);
        bool below = false;
        // Priority -1000 puts this probe behind the listeners under test, so it runs only if none
        // of them stopped the event. The connection is scoped because the lambda refers to a
        // local; it must not outlive this call.
        platform::ScopedConnection last = root->addEventListener(
            platform::KeyboardEvent::keyDown, [&](platform::Event&) { below = true; }, false, -1000);
        const bool defaultRan = root->dispatchEvent(e);
        return {defaultRan, below};
    }

    Journal journal;
    platform::Signal<double> tick;
    platform::TimerQueue timers;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>(journal);
    // Holds the addresses of tick and timers, and its card factory writes to journal, so all three
    // are declared earlier and destroyed later.
    App app{App::Parts{root, nullptr, &tick, nullptr,
                       [this](App&, std::shared_ptr<platform::DisplayObjectContainer>, HostessMessage) {
                           return std::make_shared<FakeCard>(journal);
                       },
                       &timers}};
    // Keeps each screen alive to the end of the test. Declared last, it is released first, while
    // app and journal still exist.
    std::vector<std::shared_ptr<FakeScreen>> screens;
};

TEST_F(ViewContainerTest, BackClosesACardThenTheCrossPromotionThenReachesTheScreen) {
    app.setAdverts(adverts);
    auto menu = screen("menu");
    menu->start();
    struct Case {
        const char* name;
        bool card, crossPromo;
        int backs;
        int cardCloses;
        int crossPromoHides;
    };
    const Case cases[] = {
        {"an open card closes and nothing else", true, true, 0, 1, 0},
        {"then the visible cross-promotion overlay", false, true, 0, 0, 1},
        {"then the screen's own action", false, false, 1, 0, 0},
    };
    // The rows build on each other: the second expects no card because the press in the first
    // closed it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        menu->backs = 0;
        if (c.card) app.showHostessOverlay("t", "x");
        adverts->crossPromoVisible = c.crossPromo;
        adverts->crossPromoHides = 0;
        // Drops whatever opening the card logged, so the count below covers the press alone.
        journal.clear();
        const Pressed p = press();
        EXPECT_EQ(menu->backs, c.backs);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "card close"), c.cardCloses);
        EXPECT_EQ(adverts->crossPromoHides, c.crossPromoHides);
        EXPECT_FALSE(p.defaultRan) << "Back never leaves the application from a screen";
        EXPECT_FALSE(p.reachedBelow);
    }
    const Pressed other = press(platform::Keyboard::space);
    EXPECT_TRUE(other.defaultRan);
    EXPECT_TRUE(other.reachedBelow) << "other keys pass on";
}

TEST_F(ViewContainerTest, TheNewestStartedScreenHearsBackFirst) {
    auto match = screen("match");
    auto chooser = screen("chooser");
    match->start();
    chooser->start();
    press();
    EXPECT_EQ(chooser->backs, 1);
    EXPECT_EQ(match->backs, 0) << "the chooser over the match takes Back";
    // Oldest first. A view left started by an earlier test would also show up here.
    EXPECT_EQ(ViewContainer::startedViews(), (std::vector<ViewContainer*>{match.get(), chooser.get()}));

    // Equal priority: the one registered first.
    match->stop();
    auto later = screen("later");
    // One screen, match, was started when chooser started; now one, chooser, is started when later
    // starts. The priorities tie, and chooser, registered first, gets its second Back.
    later->start();  // as many started before it as before the chooser
    press();
    EXPECT_EQ(chooser->backs, 2);
    EXPECT_EQ(later->backs, 0);

    chooser->stop();
    later->stop();
    EXPECT_TRUE(ViewContainer::startedViews().empty());
    press();
    EXPECT_EQ(later->backs, 0) << "a stopped screen hears nothing";
}

TEST_F(ViewContainerTest, AScreenThatOnlyStopsBackLetsThePlatformActionRun) {
    auto splash = std::make_shared<PassThroughScreen>("splash", app, ScreenArgs{}, journal);
    splash->start();
    app.showHostessOverlay("t", "x");
    journal.clear();
    // The splash stops the event before the open card's turn, so nothing is logged.
    const Pressed p = press();
    EXPECT_TRUE(p.defaultRan);
    EXPECT_FALSE(p.reachedBelow);
    EXPECT_TRUE(journal.empty()) << "the card stays open";
    splash->stop();
}

}  // namespace
}  // namespace lobwick::shell::test
