// The scripted user of the swipe tutorial, on a headless host as the program drives it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/TutorialGestures.h"
#include "engine/Tutorial.h"
#include "engine/components/match/TutorialState.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick {
namespace {

// What one run of the tutorial leaves behind. An early end of any kind leaves complete false, with
// frames telling how far it came.
struct Played {
    std::vector<int> cards;  // each card as it came up, in order
    bool complete = false;
    long frames = 0;
};

// Builds a stage of the given size, starts the tutorial on it and lets the gestures answer until
// the match completes, the state is gone or the frames run out.
Played playTutorial(int width, int height) {
    platform::HeadlessHost::Options options;
    options.screenWidth = width;
    options.screenHeight = height;
    platform::HeadlessHost host(options);
    platform::Stage& stage = host.stage();
    engine::testing::IdStringsStore strings;
    // Must come before the container is placed, which reads the stageCentre worked out for this
    // size.
    engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
    auto container = std::make_shared<platform::Sprite>();
    container->setX(engine::ScreenSize::stageCentre.x);
    container->setY(engine::ScreenSize::stageCentre.y);
    stage.addChild(container);
    auto config =
        engine::exampleMatchConfig(std::make_shared<engine::VenueConfig>("park", "Hard", "Park1", "Park2"));
    config->gameMode = "tutorial";
    config->celebrationLevel = 0;
    config->seed = 5;
    auto world = std::make_shared<engine::Tutorial>(container);
    world->initialise(config);
    Played played;
    if (!world->initialised()) return played;
    world->messenger.matchComplete.add(
        [&played](engine::Messenger::ScorePtr, engine::Messenger::ScorePtr) { played.complete = true; });
    world->start();
    TutorialGestures gestures(host);
    // At most 7200 frames, so a tutorial that gets stuck ends as a failed test instead of a hang.
    for (; played.frames < 60 * 120 && !played.complete; ++played.frames) {
        auto* match = world->gameEngine().getEntityByName("match");
        auto* state = match ? match->get<engine::TutorialState>() : nullptr;
        if (!state) break;
        // Zero means no card is up. A card stays up for many frames and is noted once: 1, 1, 0, 1,
        // 2 gives {1, 2}.
        if (const int card = TutorialGestures::cardUp(*state);
            card && (played.cards.empty() || played.cards.back() != card))
            played.cards.push_back(card);
        // The gesture comes before the host's step, so the frame that follows can already act on
        // it.
        gestures.step(*state);
        host.step(1);
    }
    world->dispose();
    return played;
}

// Every card answered in turn, to the end of the tutorial, on a phone and on a tablet (the swipes
// scale with the screen).
TEST(TutorialGestures, PlayTheTutorialThroughEveryCardToItsEnd) {
    // A phone-sized and a larger, squarer screen.
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2732, 2048}}) {
        const Played played = playTutorial(w, h);
        EXPECT_TRUE(played.complete) << w << "x" << h << " after " << played.frames << " frames";
        EXPECT_EQ(played.cards, (std::vector<int>{1, 2, 3, 4, 5})) << w << "x" << h;
    }
}

}  // namespace
}  // namespace lobwick
