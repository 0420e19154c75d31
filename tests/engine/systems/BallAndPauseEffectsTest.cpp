#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/components/ball/BounceDisplay.h"
#include "engine/components/ball/FlameTrail.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/match/PauseButtonHeartbeat.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Pracometer.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/CenteredBitmap.h"
#include "engine/systems/BounceDisplaySystem.h"
#include "engine/systems/FlameTrailSystem.h"
#include "engine/systems/PauseButtonHeartbeatSystem.h"
#include "engine/systems/PracometerSystem.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {
namespace {

using platform::ecs::Engine;
using platform::ecs::Entity;

class EffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedScale = ScreenSize::scale;
        ScreenSize::scale = 1;
    }
    void TearDown() override { ScreenSize::scale = savedScale; }
    double savedScale = 1;
    Engine engine;
};

class FlameTrailTest : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        bitmap = std::make_shared<CenteredBitmap>(trail->data);
        display->displayObject = bitmap;
        display->visible = false;
        auto e = std::make_shared<Entity>("flame");
        e->add(trail);
        e->add(display);
        e->add(pause);
        engine.addEntity(e);
        engine.addSystem(std::make_shared<FlameTrailSystem>(), 7);
        bitmap->setX(300);
        bitmap->setY(200);
    }
    // A shot: shown in that tick, the start taken in the next.
    void shot(bool flaming) {
        trail->hitBallMessage(flaming);
        engine.update(0.05);
        engine.update(0.05);
    }
    void moveRight(double dx) {
        bitmap->setX(bitmap->x() + dx);
        engine.update(0.05);
    }
    std::uint32_t at(int x, int y) const { return trail->data->getPixel32(x, y); }
    static unsigned alpha(std::uint32_t p) { return p >> 24; }

    std::shared_ptr<FlameTrail> trail = std::make_shared<FlameTrail>();
    std::shared_ptr<Display> display = std::make_shared<Display>();
    std::shared_ptr<Pause> pause = std::make_shared<Pause>();
    std::shared_ptr<CenteredBitmap> bitmap;
};

TEST_F(FlameTrailTest, TheCanvasFollowsTheBallAndEachSegmentFadesByAQuarterPerTick) {
    trail->hitBallMessage(true);
    engine.update(0.05);
    EXPECT_TRUE(display->visible);
    EXPECT_FALSE(trail->locationSet);
    engine.update(0.05);
    ASSERT_TRUE(trail->locationSet);
    EXPECT_EQ(trail->location, (platform::Point{300, 200}));
    trail->data->setPixel32(100, 40, 0xFF00FF00);  // something already drawn

    moveRight(10);
    // What was drawn stays put on the screen: 10 pixels to the left on the canvas.
    EXPECT_EQ(at(100, 40), 0u);
    EXPECT_EQ(alpha(at(90, 40)), 191u);
    EXPECT_EQ(at(90, 40) & 0xFFFFFF, 0x00FF00u);
    // The segment runs from the centre back to the previous point, red and faded once.
    EXPECT_EQ(at(70, 75), 0xBFFF0000u);
    EXPECT_EQ(at(66, 75) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(at(80, 75), 0u);
    EXPECT_EQ(at(70, 78), 0u);  // 4 pixels wide
    EXPECT_EQ(trail->location, (platform::Point{310, 200}));

    // A net-cord clip: white from now on, the red already drawn kept.
    trail->flameOff();
    moveRight(10);
    EXPECT_EQ(at(60, 75) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(alpha(at(60, 75)), 143u);
    EXPECT_EQ(at(70, 75) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NEAR(alpha(at(70, 75)), 0.9 * 0.75 * 255, 2);
    EXPECT_EQ(at(70, 77), 0u);  // 3 pixels wide

    // Content shifted past an edge is lost, and nothing comes back in from beyond it.
    moveRight(-140);
    EXPECT_EQ(at(146, 75) & 0xFFFFFF, 0xFFFFFFu);
    for (int x = 0; x < 60; ++x)
        ASSERT_EQ(at(x, 40), 0u) << x;
}

TEST_F(FlameTrailTest, TheEndOfAPointHidesAndClearsAndThePauseFreezes) {
    shot(false);
    moveRight(10);
    pause->paused = true;
    trail->trailOff();
    moveRight(10);
    EXPECT_TRUE(display->visible);
    EXPECT_NE(at(70, 75), 0u);

    pause->paused = false;
    engine.update(0.05);
    EXPECT_FALSE(display->visible);
    for (int x = 0; x < FlameTrail::canvasSize; ++x)
        ASSERT_EQ(at(x, 75), 0u) << x;

    // The next shot starts afresh at the ball's place then.
    shot(true);
    EXPECT_EQ(trail->location, (platform::Point{320, 200}));
}

TEST_F(FlameTrailTest, EverythingDrawnFadesAwayWhereverTheBallWent) {
    shot(true);
    // A wandering path, out to the edges and past them, in both colours.
    for (int i = 0; i < 60; ++i) {
        if (i == 30) trail->flameOff();
        bitmap->setX(300 + 70 * std::sin(i * 0.7));
        bitmap->setY(200 + 90 * std::cos(i * 0.45));
        engine.update(0.05);
    }
    // The ball stands still: only the dot of the latest segment may stay, at the centre.
    for (int i = 0; i < 30; ++i)
        engine.update(0.05);
    for (int y = 0; y < FlameTrail::canvasSize; ++y)
        for (int x = 0; x < FlameTrail::canvasSize; ++x)
            if (std::hypot(x - 75, y - 75) > 4) {
                ASSERT_EQ(at(x, y), 0u) << x << "," << y;
            }
    EXPECT_NE(at(75, 75), 0u);
}

// One trail on an engine of its own, driven by hand.
struct TrailRig {
    TrailRig() {
        bitmap = std::make_shared<CenteredBitmap>(trail->data);
        display->displayObject = bitmap;
        display->visible = false;
        auto e = std::make_shared<Entity>("flame");
        e->add(trail);
        e->add(display);
        e->add(pause);
        engine.addEntity(e);
        engine.addSystem(std::make_shared<FlameTrailSystem>(), 7);
    }
    Engine engine;
    std::shared_ptr<FlameTrail> trail = std::make_shared<FlameTrail>();
    std::shared_ptr<Display> display = std::make_shared<Display>();
    std::shared_ptr<Pause> pause = std::make_shared<Pause>();
    std::shared_ptr<CenteredBitmap> bitmap;
};

// The trail is drawn only when its canvas is looked at: a canvas looked at after every tick and
// one looked at now and then must hold the very same pixels, through shots, flame changes, clears,
// pauses, fast, slow and still balls, and long unseen stretches.
TEST_F(EffectsTest, ATrailDrawnOnlyWhenLookedAtEqualsOneDrawnEveryTick) {
    TrailRig everyTick, nowAndThen;
    int checked = 0, owedWhenChecked = 0;
    for (int tick = 0; tick < 900; ++tick) {
        const int phase = tick % 300;
        for (TrailRig* rig : {&everyTick, &nowAndThen}) {
            FlameTrail& trail = *rig->trail;
            if (phase == 0) trail.hitBallMessage(tick % 600 == 0);
            if (phase == 70) trail.hitBallMessage(true);  // a return, flaming
            if (phase == 110) trail.flameOff();
            if (phase == 150) trail.hitBallMessage(false);
            rig->pause->paused = phase >= 200 && phase < 210;
            if (phase == 290) trail.trailOff();
            double x, y;
            if (phase < 70) {  // a fast shot, out past the canvas's edges and back
                x = 300 + 120 * std::sin(tick * 0.21);
                y = 200 + 95 * std::cos(tick * 0.13);
            } else if (phase < 150) {  // slow drift, under a pixel a tick
                x = 300 + 0.37 * phase;
                y = 200 - 0.21 * phase;
            } else if (phase < 180) {  // standing still
                x = 310, y = 180;
            } else {  // lobbed, then fast again
                x = 310 + 3.3 * (phase - 180);
                y = 180 - 0.02 * (phase - 180) * (phase - 180);
            }
            rig->bitmap->setX(x);
            rig->bitmap->setY(y);
            rig->engine.update(1.0 / 60);
        }
        ASSERT_NE(everyTick.trail->data->getPixel32(0, 0), 0xDEADBEEFu);  // looked at: drawn now
        if (tick % 97 == 96 || tick % 300 == 289 || tick == 899) {
            owedWhenChecked += nowAndThen.trail->data->owesDrawing();
            ASSERT_EQ(nowAndThen.trail->data->compare(*everyTick.trail->data),
                      platform::BitmapData::CompareResult::Equal)
                << "tick " << tick;
            ++checked;
        }
    }
    EXPECT_GE(checked, 10);
    EXPECT_GE(owedWhenChecked, 5);  // the drawing was indeed put off
}

TEST_F(EffectsTest, TheBounceMarkShowsAtTheFirstBounceInPlayAndFadesOverASecond) {
    auto mark = std::make_shared<BounceDisplay>();
    mark->duration = 1;
    auto display = std::make_shared<Display>();
    display->displayObject = std::make_shared<platform::Sprite>();
    display->visible = false;
    auto position = std::make_shared<Position>();
    auto pause = std::make_shared<Pause>();
    auto e = std::make_shared<Entity>("bounce");
    e->add(mark);
    e->add(display);
    e->add(position);
    e->add(pause);
    engine.addEntity(e);
    engine.addSystem(std::make_shared<BounceDisplaySystem>(), 5);

    mark->bounceMessage({3, 20, 0}, 2, true);
    mark->bounceMessage({3, 21, 0}, 1, false);
    engine.update(0.25);
    EXPECT_FALSE(display->visible);

    mark->bounceMessage({-4, 30, 0}, 1, true);
    engine.update(0.25);
    EXPECT_TRUE(display->visible);
    EXPECT_EQ(position->point, (platform::Vector3D{-4, 30, 0}));
    EXPECT_DOUBLE_EQ(display->displayObject->alpha(), 0.75);
    pause->paused = true;
    engine.update(0.5);
    EXPECT_DOUBLE_EQ(display->displayObject->alpha(), 0.75);
    pause->paused = false;
    engine.update(0.5);
    EXPECT_DOUBLE_EQ(display->displayObject->alpha(), 0.25);
    engine.update(0.25);
    EXPECT_FALSE(display->visible);
    EXPECT_EQ(display->displayObject->alpha(), 0);
}

TEST_F(EffectsTest, ThePauseGlowIsATriangleWaveOfOneSecond) {
    auto beat = std::make_shared<PauseButtonHeartbeat>();
    auto display = std::make_shared<Display>();
    display->displayObject = std::make_shared<platform::Sprite>();
    display->visible = false;
    auto e = std::make_shared<Entity>("pausebuttonheartbeat");
    e->add(beat);
    e->add(display);
    engine.addEntity(e);
    engine.addSystem(std::make_shared<PauseButtonHeartbeatSystem>(), 7);

    beat->pause();
    struct Mark {
        double at, countdown, alpha;
    };
    const Mark marks[] = {{0.25, 0.75, 0.5}, {0.5, 0.5, 1}, {2.25, 0.75, 0.5}, {2.5, 0.5, 1}, {3, 0, 0}};
    double t = 0;
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.at);
        while (t < m.at - 1e-9) {
            engine.update(0.05);
            t += 0.05;
        }
        EXPECT_TRUE(display->visible);
        EXPECT_NEAR(std::fmod(beat->countdown + 1e-6, 1.0), m.countdown + 1e-6, 1e-6);
        EXPECT_NEAR(display->displayObject->alpha(), m.alpha, 1e-6);
    }
    beat->resume();
    engine.update(0.05);
    EXPECT_FALSE(display->visible);
}

TEST_F(EffectsTest, TheNeedleFollowsTheUsersTimingAndStopsAt160) {
    ScreenSize::scale = 2;
    auto meter = std::make_shared<Pracometer>();
    meter->needle = std::make_shared<BitmapSprite>();
    auto hitting = std::make_shared<Hitting>();
    auto e = std::make_shared<Entity>("pracometer");
    e->add(meter);
    e->add(hitting);
    engine.addEntity(e);
    engine.addSystem(std::make_shared<PracometerSystem>(), 6);

    const struct {
        double offset, y;
    } cases[] = {{std::numeric_limits<double>::quiet_NaN(), 0}, {-2, -320}, {0.5, 150}, {1, 300}, {2, 320}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        hitting->hitTimingOffset = c.offset;
        meter->hitOrMiss();
        engine.update(0.05);
        EXPECT_FALSE(meter->update);
        EXPECT_DOUBLE_EQ(meter->needle->y(), c.y);
    }
    // Only a swing moves it.
    hitting->hitTimingOffset = 0;
    engine.update(0.05);
    EXPECT_DOUBLE_EQ(meter->needle->y(), 320);
}

}  // namespace
}  // namespace lobwick::engine
