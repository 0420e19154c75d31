/*
 * Checks the signal hubs on their own, without a match world, by adding listeners, sending signals
 * and counting what arrives before and after `removeAll`. The messenger joins two hubs: what
 * `world` announces comes out through the messenger's signals, and calls made on the messenger go
 * through `told` to whoever listens on its heard side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MessageBus.h"
#include "engine/core/Messenger.h"
#include "engine/core/ScreenMessages.h"
#include "engine/core/WorldAnnouncements.h"
#include "engine/vo/Score.h"

namespace lobwick::engine {
namespace {

TEST(MessageBus, RemoveAllSilencesEverySignal) {
    MessageBus bus;
    int calls = 0;
    // Takes any arguments, so one listener fits signals that carry none, one or three.
    auto count = [&calls](auto&&...) { ++calls; };
    bus.bounce.add(count);
    bus.notifyScore.add(count);
    bus.pause.add(count);
    bus.loadGame.add(count);
    bus.switchControl.add(count);
    bus.notifyMessage.add(count);
    bus.removeAll();
    bus.bounce.dispatch({1, 2, 0}, 1, true);
    bus.notifyScore.dispatch(1, 2, false);
    bus.pause.dispatch();
    bus.loadGame.dispatch();
    bus.switchControl.dispatch(3);
    bus.notifyMessage.dispatch("overlayOut");
    EXPECT_EQ(calls, 0);
}

TEST(MessageBus, ListenerAddedDuringADispatchWaitsForTheNextOne) {
    MessageBus bus;
    int late = 0;
    // Every dispatch adds one more listener while it runs. The first leaves `late` at 0; the
    // second runs the listener added by the first, giving 1, while its own addition waits in turn.
    bus.preparePoint.add([&] { bus.preparePoint.add([&] { ++late; }); });
    bus.preparePoint.dispatch();
    EXPECT_EQ(late, 0);
    bus.preparePoint.dispatch();
    EXPECT_EQ(late, 1);
}

TEST(Messenger, CarriesTheWorldsScoresAndSurvivesUnheardSignals) {
    WorldAnnouncements world;
    ScreenMessages told;
    Messenger m(world, told);
    std::shared_ptr<Score> gotYou, gotThem;
    int calls = 0;
    m.matchComplete.add([&](std::shared_ptr<Score> a, std::shared_ptr<Score> b) {
        gotYou = a;
        gotThem = b;
        ++calls;
    });
    auto you = std::make_shared<Score>();
    auto them = std::make_shared<Score>();
    world.matchComplete.dispatch(you, them);
    EXPECT_EQ(gotYou, you);
    EXPECT_EQ(gotThem, them);
    world.matchComplete.dispatch(nullptr, nullptr);  // the tutorial reports no scores
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(gotYou);
    world.resuming.dispatch();  // nobody listens: no error
    world.switchedControl.dispatch(2);
    // Clearing the world's side must also silence listeners on the messenger, so the count stays
    // at 2.
    world.removeAll();
    world.matchComplete.dispatch(you, them);
    EXPECT_EQ(calls, 2);
}

TEST(Messenger, WhatTheScreenSendsReachesOnlyThoseWhoHearTheWorldsSide) {
    WorldAnnouncements world;
    ScreenMessages told;
    const Messenger m(world, told);
    ScreenMessages::Heard heard = told.heard();
    std::vector<std::string> log;
    heard.rewardVideoAvailable.add([&](bool ready) { log.push_back(ready ? "available" : "unavailable"); });
    heard.rewardVideoStarted.add([&] { log.push_back("started"); });
    heard.rewardVideoPlayed.add([&](bool watched) { log.push_back(watched ? "watched" : "skipped"); });
    m.rewardVideoAvailable(true);
    m.rewardVideoStarted();
    m.rewardVideoPlayed(false);
    m.rewardVideoAvailable(false);
    EXPECT_EQ(log, (std::vector<std::string>{"available", "started", "skipped", "unavailable"}));
    EXPECT_EQ(m.heard().rewardVideoPlayed.numListeners(), 1u);
    told.removeAll();
    m.rewardVideoPlayed(true);
    // Still the four entries from before `removeAll`: the last call reached nobody.
    EXPECT_EQ(log.size(), 4u);
}

}  // namespace
}  // namespace lobwick::engine
