/*
 * Checks how the render system turns entities with a position and a display into an ordered list
 * of sprites under one root. Entities may be added before or after start(), which creates the
 * system; tests then call update directly, one call being one drawing pass. A pass copies
 * visibility, projects places to the screen and moves sprites towards their depth order, and
 * order() reads the result back from the root.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/common/Display.h"
#include "engine/components/common/Position.h"
#include "engine/config/CameraSetup.h"
#include "engine/systems/RenderSystem.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {
namespace {

using platform::Sprite;
using platform::ecs::Engine;
using platform::ecs::Entity;

// The screen scale is global, so it is saved and put back around each test. A scale of 2 makes a
// forgotten multiplication show up in the expected places.
class RenderSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedScale = ScreenSize::scale;
        ScreenSize::scale = 2;
    }
    void TearDown() override { ScreenSize::scale = savedScale; }

    // An entity drawn by a sprite named after it, with a shadow "<name>~" when asked.
    Entity& add(const std::string& name, double x, double y, double z, bool shadow = false) {
        // The maps keep the position and display under the entity's name, so pos() and display()
        // reach the very objects the system reads. Names must be unique within a test, or the
        // later entity replaces the earlier one in the maps.
        auto e = std::make_shared<Entity>(name);
        auto display = std::make_shared<Display>();
        display->displayObject = std::make_shared<Sprite>();
        display->displayObject->setName(name);
        if (shadow) {
            display->shadow = std::make_shared<Sprite>();
            display->shadow->setName(name + "~");
        }
        auto position = std::make_shared<Position>(x, y, z);
        positions[name] = position;
        displays[name] = display;
        e->add(position);
        e->add(display);
        return engine.addEntity(e);
    }
    Position& pos(const std::string& name) { return *positions.at(name); }
    Display& display(const std::string& name) { return *displays.at(name); }
    std::map<std::string, std::shared_ptr<Position>> positions;
    std::map<std::string, std::shared_ptr<Display>> displays;

    // Drawing order from front to back.
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        // The last child of a sprite is drawn on top, so reading the children backwards gives the
        // front one first.
        for (int i = root->numChildren() - 1; i >= 0; --i)
            names.push_back(root->getChildAt(i)->name());
        return names;
    }
    using Names = std::vector<std::string>;

    double savedScale = 1;
    // Declared ahead of the engine and therefore destroyed after it, so the root outlives the
    // systems the engine holds.
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    Engine engine;
    // Null until start() runs; a test must call that before it uses render.
    RenderSystem* render = nullptr;
    void start() { render = &engine.addSystem(std::make_shared<RenderSystem>(*root), 7); }
};

TEST_F(RenderSystemTest, MembersJoinAtTheBackWithTheirShadowsBelowAndLeaveAtOnce) {
    // This one is in the engine before the system exists, so the system has to pick up members
    // already there as well as later ones.
    add("a", 0, -10, 0, true);
    start();
    add("b", 0, -20, 0);
    add("c", 0, -30, 0, true);
    EXPECT_EQ(order(), (Names{"a", "a~", "b", "c", "c~"}));

    // Entities are kept in the order they were added, so the front one is "a".
    Entity& a = *engine.entities().front();
    engine.removeEntity(a);
    EXPECT_EQ(order(), (Names{"b", "c", "c~"}));

    engine.removeSystem(*render);
    add("d", 0, 0, 0);
    EXPECT_EQ(order(), (Names{"b", "c", "c~"})) << "pictures stay, the family is no longer followed";
}

TEST_F(RenderSystemTest, PlacesProjectedDisplaysAndShadowsButNeverFixedOrHiddenOnes) {
    start();
    add("ball", 3, -20, 4, true);
    add("hud", 0, -130, 0);
    // Such a display keeps the place its creator gave it, though its visibility is still followed,
    // as the second half of the test shows.
    display("hud").noUpdate = true;
    display("hud").displayObject->setX(-300);
    add("ghost", 5, 5, 0);
    display("ghost").visible = false;
    display("ghost").displayObject->setX(77);

    render->update(0);

    const auto air = CameraSetup::project({3, -20, 4});
    // The shadow is projected from the same x and y at height 0, which is why it lies lower on the
    // screen than a ball in the air.
    const auto ground = CameraSetup::project({3, -20, 0});
    EXPECT_DOUBLE_EQ(display("ball").displayObject->x(), air.x * 2);
    EXPECT_DOUBLE_EQ(display("ball").displayObject->y(), air.y * 2);
    EXPECT_DOUBLE_EQ(display("ball").shadow->x(), ground.x * 2);
    EXPECT_DOUBLE_EQ(display("ball").shadow->y(), ground.y * 2);
    EXPECT_GT(display("ball").shadow->y(), display("ball").displayObject->y()) << "shadow below the ball";
    EXPECT_EQ(display("hud").displayObject->x(), -300);
    EXPECT_EQ(display("ghost").displayObject->x(), 77);
    EXPECT_FALSE(display("ghost").displayObject->visible());

    display("hud").visible = false;
    display("ball").visible = false;
    render->update(0);
    EXPECT_FALSE(display("hud").displayObject->visible());
    EXPECT_FALSE(display("ball").shadow->visible()) << "the shadow follows its object";
    display("hud").visible = true;
    render->update(0);
    EXPECT_TRUE(display("hud").displayObject->visible());
    EXPECT_EQ(display("hud").displayObject->x(), -300) << "shown where its creator put it";
}

// A smaller y is nearer to the viewer. At equal y the higher one is in front, so the ball at z = 3
// covers the player at z = 0.
TEST_F(RenderSystemTest, OrdersByDepthThenHeightAndKeepsEqualKeysInPlace) {
    start();
    add("court", 0, 200, 0);
    add("player", 0, -30, 0, true);
    add("ball", 0, -30, 3, true);
    add("net", 0, 0, 0);
    add("scoreboard", 0, -130, 0);
    // Newcomers start at the back and rise one place a pass. The scoreboard, added last of five,
    // needs four passes to reach the front.
    for (int pass = 0; pass < 5; ++pass)
        render->update(0);
    EXPECT_EQ(order(), (Names{"scoreboard", "ball", "ball~", "player", "player~", "net", "court"}));

    // The ball flies past the net: it falls behind once its y is positive.
    pos("ball").point.y = -1;
    // One pass is enough here, because the ball has to sink, and sinking is not limited to one
    // place.
    render->update(0);
    EXPECT_EQ(order(), (Names{"scoreboard", "player", "player~", "ball", "ball~", "net", "court"}));
    pos("ball").point.y = 1;
    render->update(0);
    EXPECT_EQ(order(), (Names{"scoreboard", "player", "player~", "net", "ball", "ball~", "court"}));

    // Equal keys keep their order, pass after pass.
    pos("ball").point = {0, -30, 0};
    // With the same y and z as the player, the ball first has to rise past the net, which takes
    // further passes; after that the order must stand still.
    for (int pass = 0; pass < 4; ++pass)
        render->update(0);
    const Names settled = order();
    render->update(0);
    EXPECT_EQ(order(), settled);
}

// The order changes as in a single bubble sort pass from front to back: a member that belongs
// further back is carried along by one swap after another, while one that belongs further forward
// is passed once. A shadow moves together with its object and never gets separated from it.
TEST_F(RenderSystemTest, AMemberSinksAllTheWayInOnePassAndRisesOnePlacePerPass) {
    start();
    add("a", 0, 10, 0, true);
    add("b", 0, 20, 0);
    add("c", 0, 30, 0, true);
    add("d", 0, 40, 0);
    render->update(0);
    ASSERT_EQ(order(), (Names{"a", "a~", "b", "c", "c~", "d"}));

    pos("a").point.y = 50;
    render->update(0);
    EXPECT_EQ(order(), (Names{"b", "c", "c~", "d", "a", "a~"}));

    // From the back "a" has three members to pass. The first pass takes it ahead of "d", and two
    // more bring it to the front.
    pos("a").point.y = 0;
    render->update(0);
    EXPECT_EQ(order(), (Names{"b", "c", "c~", "a", "a~", "d"}));
    render->update(0);
    render->update(0);
    EXPECT_EQ(order(), (Names{"a", "a~", "b", "c", "c~", "d"}));
}

TEST_F(RenderSystemTest, HiddenMembersAreSortedTooAndSharedPositionsNeverSwap) {
    start();
    // Both entities hold this same Position object, so their keys are equal at every moment and
    // only the order of adding keeps the ball in front of the flame.
    auto ballPos = std::make_shared<Position>(0, -10, 1);
    for (const char* name : {"ball", "flame"}) {
        auto e = std::make_shared<Entity>(name);
        auto d = std::make_shared<Display>();
        d->displayObject = std::make_shared<Sprite>();
        d->displayObject->setName(name);
        e->add(ballPos);
        e->add(d);
        engine.addEntity(e);
    }
    add("far", 0, 40, 0);
    display("far").visible = false;
    add("near", 0, -35, 0);
    // These depths carry the pair behind "far" at 45, in front of "near" at -39 and back between
    // them at 5, so it swaps with its neighbours in both directions.
    for (double y : {-10.0, 20.0, 45.0, -39.0, 5.0})
        for (int pass = 0; pass < 4; ++pass) {
            ballPos->point.y = y;
            render->update(0);
            const Names o = order();
            // Gives the index from the front, so a smaller number means nearer to the viewer.
            auto at = [&](const std::string& n) { return std::find(o.begin(), o.end(), n) - o.begin(); };
            EXPECT_LT(at("ball"), at("flame")) << "at y " << y;
        }
    EXPECT_EQ(order(), (Names{"near", "ball", "flame", "far"})) << "the hidden far player sorted behind";
}

}  // namespace
}  // namespace lobwick::engine
