/*
 * Runs the swipe tutorial from the welcome card to the first guided match, and two cases where its
 * world cannot be built. The full run shows the screen, answers the card, lets playToTheEnd make
 * the gestures and then checks the stored state, the analytics events and the next screen. The
 * other two take away the tutorial's match or the configuration before the screen is shown, and
 * expect onboarding to move on to the same first match announcement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OnboardingFixture.h"
#include "engine/Tutorial.h"
#include "engine/components/match/TutorialState.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/display/Stage.h"
#include "shell/TutorialStates.h"

namespace lobwick::menus::test {
namespace {

namespace S = shell::TutorialStates;

// Plays the swipe tutorial as a user: each card's gesture (a tap, swipes left, right and down, a
// tap on the end card) once the card can take it, held until it has. False when it never ended.
bool playToTheEnd(platform::HeadlessHost& host, TutorialView& view, const std::function<bool()>& ended) {
    platform::Stage& stage = host.stage();
    const double reach = 160 * engine::ScreenSize::scale;
    // Indexed by gesture - 1, in the order of the flags in up; a tap is a press with no travel.
    const platform::Point moves[] = {{0, 0}, {-reach, 0}, {reach, 0}, {0, reach}, {0, 0}};
    const platform::Point start{stage.stageWidth() * 0.62, stage.stageHeight() * 0.55};
    // gesture is 0 while no finger is down, otherwise the number from 1 to 5 of the card being
    // answered. frame counts the steps since the press, held those since the card changed.
    int gesture = 0, frame = 0, held = 0;
    // Bounds a tutorial that never ends: 7200 steps, which is 144 seconds of clock time at the
    // fixture's 0.02 s frame.
    for (int i = 0; i < 60 * 120 && !ended(); ++i) {
        auto* match = view.game() ? view.game()->gameEngine().getEntityByName("match") : nullptr;
        auto* s = match ? match->get<engine::TutorialState>() : nullptr;
        if (s) {
            const bool up[] = {s->testToss, s->testServe, s->testHit, s->testDrop, s->testExit};
            auto cardUp = [&] {
                for (int k = 0; k < 5; ++k)
                    if (up[k]) return k + 1;
                return 0;
            };
            if (!gesture) {
                if (cardUp() && s->countdown <= 0) {
                    gesture = cardUp();
                    frame = held = 0;
                    host.post([&stage, start] { stage.pointerDown(start.x, start.y); });
                }
            } else {
                const platform::Point to = moves[gesture - 1];
                // Spreads the swipe over 12 frames so that it arrives as movement and not one
                // jump: on frame 6 of the left swipe the finger is at half of -reach.
                if (++frame <= 12) {
                    const double t = frame / 12.0;
                    host.post([&stage, start, to, t] {
                        stage.pointerMove(start.x + to.x * t, start.y + to.y * t);
                    });
                }
                // held grows only on frames where the card differs from the one being answered,
                // because && skips the increment otherwise. The finger is lifted on the fifth such
                // frame, at the end point of the move, and the next card can then be taken.
                if (cardUp() != gesture && ++held > 4) {
                    host.post([&stage, start, to] { stage.pointerUp(start.x + to.x, start.y + to.y); });
                    gesture = 0;
                }
            }
        }
        host.step(1);
    }
    // Asked again because the last step may have ended the tutorial just as the loop ran out.
    return ended();
}

std::vector<std::string> eventNames(const platform::RecordingAnalyticsSink& sink) {
    std::vector<std::string> out;
    for (const auto& r : sink.records())
        if (r.kind == platform::AnalyticsRecord::Kind::Event) out.push_back(r.name);
    return out;
}

TEST_F(OnboardingTest, TheWelcomeOverTheBlurredCourtGivesWayToTheTutorial) {
    makeApp();
    onboarding().init();
    ASSERT_TRUE(onboarding().shouldShowSwipeTutorial());
    app->showTutorial();
    stepMs(1500);
    auto* view = tutorialView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->match());
    EXPECT_EQ(view->match()->celebrationLevel, 0);
    EXPECT_EQ(view->match()->playerRacquet()->id, "standard");
    EXPECT_EQ(view->match()->opponentRacquet->id, "standard");

    // The welcome is open over the backdrop; the world is built but waits.
    EXPECT_EQ(messages, std::vector<std::string>{strings.retrieve("HostessWelcomeMessageTitle")});
    ASSERT_TRUE(view->tipContainer());
    EXPECT_EQ(view->tipContainer()->parent(), view);
    ASSERT_TRUE(view->game());
    EXPECT_TRUE(view->game()->initialised());
    EXPECT_TRUE(find("overlay"));

    ASSERT_TRUE(tap("yesButton"));
    stepMs(400);  // the card fades out and answers
    EXPECT_TRUE(view->tipContainer()) << "the backdrop fades over 0.2 s";
    stepMs(600);
    EXPECT_FALSE(app->isOverlayVisible());
    EXPECT_EQ(view->tipContainer(), nullptr) << "the backdrop is gone";
    EXPECT_FALSE(find("overlay"));
    EXPECT_EQ(view->game()->gameEngine().getEntityByName("match") != nullptr, true) << "the tutorial runs";
    const std::vector<std::string> events = eventNames(*sink);
    const std::vector<std::string> expected = {"Tutorial - started", "OB_Initial_Welcome_Prompt_Shown",
                                               "OB_Welcome_Prompt_Continue_Button_Pressed"};
    // Keeps the order and any repeats of the three expected events and ignores all others, so an
    // event sent twice or out of turn fails the comparison.
    std::vector<std::string> seen;
    for (const auto& e : events)
        if (std::find(expected.begin(), expected.end(), e) != expected.end()) seen.push_back(e);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(state(), S::SWIPE) << "the tutorial is not over yet";

    // To the background and back: the world pauses and resumes with the screen.
    view->pauseGame();
    stepMs(200);
    view->resumeGame();
    stepMs(200);
    EXPECT_EQ(tutorialView(), view);

    // The tutorial's end hands onboarding on: the first guided match is announced over it.
    ASSERT_TRUE(playToTheEnd(*host, *view, [&] { return sink->hasEvent("Tutorial - finished"); }));
    EXPECT_EQ(state(), S::TOURNAMENT_START);
    stepMs(1500);
    EXPECT_EQ(messages.back(), strings.retrieve("HostessFirstMatchTitle"));
    ASSERT_TRUE(tap("yesButton"));
    stepMs(2500);
    EXPECT_EQ(state(), S::TOURNAMENT_FIRST);
    EXPECT_EQ(app->viewClass(), "GameView");
    EXPECT_EQ(made.back(), "GameView tutorial1");
}

TEST_F(OnboardingTest, WithoutTheTutorialMatchOnboardingGoesOnAsIfItHadBeenPlayed) {
    // Has to come before makeApp, which would otherwise build the stores over the unedited
    // players.
    useStores("DELETE FROM matches WHERE id = 'tutorial'");
    makeApp();
    onboarding().init();
    app->showTutorial();
    stepMs(1500);
    EXPECT_TRUE(std::find(made.begin(), made.end(), "TutorialView") != made.end());
    EXPECT_NE(tutorialView(), nullptr) << "the screen stays until the first match starts";
    // The expectation above does not stop the test when it fails, so the pointer is checked again
    // before use.
    if (auto* view = tutorialView()) {
        EXPECT_EQ(view->match(), nullptr);
        EXPECT_EQ(view->game(), nullptr) << "no world without a configuration";
    }
    EXPECT_FALSE(sink->hasEvent("Tutorial - started"));
    // The swipe tutorial counts as ended: the first guided match is announced.
    EXPECT_EQ(state(), S::TOURNAMENT_START);
    // Comparing the whole list also shows that the welcome card never opened.
    EXPECT_EQ(messages, std::vector<std::string>{strings.retrieve("HostessFirstMatchTitle")});
    ASSERT_TRUE(tap("yesButton"));
    stepMs(2000);
    EXPECT_EQ(state(), S::TOURNAMENT_FIRST);
    EXPECT_EQ(made.back(), "GameView tutorial1");
    EXPECT_EQ(app->viewClass(), "GameView");
}

TEST_F(OnboardingTest, AMissingStandardRacquetBuildsNoWorldEither) {
    makeApp();
    // The configurator goes first because it holds a raw pointer to the configuration store. The
    // App was given the address of stores, not of the single stores, so it finds the configuration
    // gone although it was made earlier.
    stores.matchConfigurator.reset();
    stores.configStore.reset();  // no configuration: no racquet
    onboarding().init();
    app->showTutorial();
    stepMs(1500);
    EXPECT_EQ(state(), S::TOURNAMENT_START);
    EXPECT_EQ(messages, std::vector<std::string>{strings.retrieve("HostessFirstMatchTitle")});
}

}  // namespace
}  // namespace lobwick::menus::test
