// Draws the swipe tutorial's welcome over the blurred court, and each hostess message of the
// guided matches over the screen it opens on, and writes the frames to the build tree
// (screenshots/onboarding/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "OnboardingFixture.h"
#include "shell/TutorialStates.h"

namespace lobwick::menus::test {
namespace {

namespace S = shell::TutorialStates;

class OnboardingShots : public OnboardingTest {
  protected:
    std::filesystem::path shot(const std::string& what, int w, int h) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "onboarding";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
    void fresh(int w, int h) {
        resize(w, h);
        std::filesystem::remove(dir / "settings.db");
        useStores();
        messages.clear();
        makeApp();
    }
};

TEST_F(OnboardingShots, TheWelcomeAndTheFirstMatchMessageOverTheSwipeTutorial) {
    for (auto [w, h] :
         {std::pair{1334, 750}, std::pair{640, 1136}, std::pair{2436, 1125}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        fresh(w, h);
        onboarding().init();
        app->showTutorial();
        stepMs(2500);  // the screen change and the card's fade-in
        ASSERT_TRUE(app->isOverlayVisible());
        EXPECT_TRUE(host->screenshot(shot("welcome", w, h)));
        ASSERT_TRUE(tap("yesButton"));
        stepMs(1500);
        EXPECT_TRUE(host->screenshot(shot("tutorial", w, h)));
        // The tutorial's end announces the first guided match over it.
        app->endTutorial();
        stepMs(1500);
        ASSERT_TRUE(app->isOverlayVisible());
        EXPECT_TRUE(host->screenshot(shot("first-match", w, h)));
    }
}

TEST_F(OnboardingShots, TheMessagesAfterTheGuidedMatchesOverTheMatch) {
    struct Case {
        const char* state;
        const char* lastMatch;
        const char* name;
    };
    const Case cases[] = {
        {S::TOURNAMENT_FIRST_WON, "tutorial1", "first-won"},
        {S::TOURNAMENT_FIRST_LOST, "tutorial1", "first-lost"},
        {S::TOURNAMENT_SECOND_WON, "tutorial1", "second-won"},
        {S::TOURNAMENT_SECOND_LOST, "tutorial1", "second-lost"},
    };
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{640, 1136}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(w) + "x" + std::to_string(h));
            fresh(w, h);
            stores.settingsStore->storeString(data::Id::tutorialState, S::TOURNAMENT_SECOND);
            stores.settingsStore->storeString(data::Id::tutorialMatch, c.lastMatch);
            app->showView(onboarding().getViewForCurrentState());
            stepMs(2500);
            ASSERT_EQ(app->viewClass(), "GameView");
            ASSERT_TRUE(tap("playBtn"));
            stepMs(2500);
            // The match has ended in this state: its message opens over the court.
            stores.settingsStore->storeString(data::Id::tutorialState, c.state);
            onboarding().checkHostessAndStartTutorial();
            stepMs(1500);
            ASSERT_TRUE(app->isOverlayVisible());
            EXPECT_TRUE(host->screenshot(shot(c.name, w, h)));
        }
    }
}

}  // namespace
}  // namespace lobwick::menus::test
