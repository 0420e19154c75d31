#include <gtest/gtest.h>

#include "engine/core/MessageBus.h"
#include "engine/core/Messenger.h"
#include "engine/vo/Score.h"

namespace lobwick::engine {
namespace {

TEST(MessageBus, RemoveAllSilencesEverySignal) {
    MessageBus bus;
    int calls = 0;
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
    bus.preparePoint.add([&] { bus.preparePoint.add([&] { ++late; }); });
    bus.preparePoint.dispatch();
    EXPECT_EQ(late, 0);
    bus.preparePoint.dispatch();
    EXPECT_EQ(late, 1);
}

TEST(Messenger, CarriesScoresAndSurvivesUnheardSignals) {
    Messenger m;
    std::shared_ptr<Score> gotYou, gotThem;
    int calls = 0;
    m.matchComplete.add([&](std::shared_ptr<Score> a, std::shared_ptr<Score> b) {
        gotYou = a;
        gotThem = b;
        ++calls;
    });
    auto you = std::make_shared<Score>();
    auto them = std::make_shared<Score>();
    m.matchComplete.dispatch(you, them);
    EXPECT_EQ(gotYou, you);
    EXPECT_EQ(gotThem, them);
    m.matchComplete.dispatch(nullptr, nullptr);  // the tutorial reports no scores
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(gotYou);
    m.resuming.dispatch();  // nobody listens: no error
    m.switchedControl.dispatch(2);
    m.removeAll();
    m.matchComplete.dispatch(you, them);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace lobwick::engine
