/*
 * Drives CursorManager through MessageBus signals and reads the outcome from Mouse, whose cursor,
 * registered images and change signal are static and so shared between tests. The manager
 * registers its racquet cursor when built; after that, the dispatched signals switch between it
 * and the platform's "auto".
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CursorManager.h"
#include "engine/core/MessageBus.h"
#include "platform/display/Mouse.h"

namespace lobwick::engine {
namespace {

using platform::Mouse;

class CursorManagerTest : public ::testing::Test {
  protected:
    // Mouse outlives each test, so it is reset on both sides: a cursor left by an earlier test
    // would otherwise be the starting state of the next.
    void SetUp() override { Mouse::reset(); }
    void TearDown() override { Mouse::reset(); }
    MessageBus bus;
};

TEST_F(CursorManagerTest, RacquetDuringPlayAndThePlatformsCursorBetween) {
    CursorManager cursors(bus, true);
    const auto* racquet = Mouse::registeredCursor("rightRacquet");
    ASSERT_NE(racquet, nullptr);
    EXPECT_EQ(racquet->image->width(), 32);
    EXPECT_EQ(racquet->image->height(), 32);
    EXPECT_EQ(racquet->hotSpot, (platform::Point{24, 8}));
    EXPECT_NE(racquet->image->getPixel32(24, 8) >> 24, 0u) << "the art is drawn into the image";

    struct Step {
        const char* signal;
        void (*dispatch)(MessageBus&);
        const char* cursor;
    };
    // One manager lives through the whole list, so each step starts from the cursor the step
    // before left, and the order matters. The second resume follows a gameComplete, not a pause,
    // and must still bring the racquet back.
    for (Step s : {Step{"startMatch", [](MessageBus& b) { b.startMatch.dispatch(); }, "rightRacquet"},
                   Step{"pause", [](MessageBus& b) { b.pause.dispatch(); }, "auto"},
                   Step{"resume", [](MessageBus& b) { b.resume.dispatch(); }, "rightRacquet"},
                   Step{"gameComplete", [](MessageBus& b) { b.gameComplete.dispatch(true); }, "auto"},
                   Step{"preparePoint", [](MessageBus& b) { b.preparePoint.dispatch(); }, "rightRacquet"},
                   Step{"gameComplete(false)", [](MessageBus& b) { b.gameComplete.dispatch(false); }, "auto"},
                   Step{"resume", [](MessageBus& b) { b.resume.dispatch(); }, "rightRacquet"},
                   Step{"matchComplete", [](MessageBus& b) { b.matchComplete.dispatch(); }, "auto"}}) {
        s.dispatch(bus);
        EXPECT_EQ(Mouse::cursor(), s.cursor) << s.signal;
    }
}

TEST_F(CursorManagerTest, WithoutHideOnPauseThePauseKeepsTheRacquet) {
    CursorManager cursors(bus, false);
    std::vector<std::string> shown;
    auto c = Mouse::cursorChanged().add([&](const std::string& name) { shown.push_back(name); });
    bus.startMatch.dispatch();
    bus.pause.dispatch();
    bus.startMatch.dispatch();  // no change, nothing to show
    EXPECT_EQ(Mouse::cursor(), "rightRacquet");
    EXPECT_EQ(shown, (std::vector<std::string>{"rightRacquet"}));
    // The listener holds shown by reference, so it is cut off before that vector goes out of
    // scope; TearDown still works on Mouse afterwards.
    c.disconnect();
    bus.removeAll();
    Mouse::setCursor("unregistered");
    EXPECT_EQ(Mouse::cursor(), "rightRacquet") << "an unknown name is ignored";
}

}  // namespace
}  // namespace lobwick::engine
