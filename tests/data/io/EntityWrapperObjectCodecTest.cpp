/*
 * Writes a world in which one entity's component refers to another, then reads the JSON over a
 * second world and checks where the reference points. The fixture teaches the codec the component
 * and the wrapper type, and build() makes the world that is written. The reference travels as an
 * entity name, so reading has to find the entity of that name in the target world; referring to an
 * unnamed entity makes writing throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "data/io/EntityWrapperObjectCodec.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/EngineCodec.h"
#include "platform/ecs/Reflection.h"

namespace lobwick::data {
namespace {

using platform::ecs::Engine;
using platform::ecs::Entity;

// A component that refers to another entity.
struct Marker {
    std::shared_ptr<engine::PlayerEntityWrapper> who;
};

class EntityWrapperCodecTest : public ::testing::Test {
  protected:
    EntityWrapperCodecTest() {
        platform::ecs::Reflection<engine::PlayerEntityWrapper>(codec, "test::PlayerEntityWrapper");
        platform::ecs::Reflection<Marker>(codec, "test::Marker").field("who", &Marker::who);
        // The object codec is registered under the wrapper's type id, the type that Marker::who
        // points to.
        codec.registerCodec(std::make_shared<EntityWrapperObjectCodec>(codec),
                            {platform::ecs::typeId<engine::PlayerEntityWrapper>()});
    }
    // A "player" entity and a "marker" entity whose Marker points at the player, or at nothing.
    static std::shared_ptr<Entity> build(Engine& engine, bool pointed) {
        auto player = std::make_shared<Entity>("player");
        engine.addEntity(player);
        auto marker = std::make_shared<Entity>("marker");
        auto m = std::make_shared<Marker>();
        if (pointed) m->who = std::make_shared<engine::PlayerEntityWrapper>(player.get());
        marker->add(m);
        engine.addEntity(marker);
        return player;
    }
    platform::ecs::EngineCodec codec;
};

TEST_F(EntityWrapperCodecTest, AReferenceIsWrittenByNameAndPointsAtTheReadWorldsEntity) {
    Engine saved;
    build(saved, true);
    const nlohmann::json stored = codec.writeJson(saved);
    // Index 0 is the Marker, since build() adds no other component to either entity.
    EXPECT_EQ(stored["components"][0]["properties"]["who"],
              (nlohmann::json{{"type", "test::PlayerEntityWrapper"}, {"entity", "player"}}));

    for (bool livePointed : {false, true}) {
        Engine fresh;
        auto player = std::make_shared<Entity>("player");
        auto other = std::make_shared<Entity>("other");
        auto marker = std::make_shared<Entity>("marker");
        auto m = std::make_shared<Marker>();
        std::shared_ptr<engine::PlayerEntityWrapper> live;
        // The second pointer, live, keeps the old wrapper's identity for the comparison below; in
        // the first pass who stays null and the read has to supply a wrapper.
        if (livePointed) m->who = live = std::make_shared<engine::PlayerEntityWrapper>(other.get());
        marker->add(m);
        fresh.addEntity(player);
        fresh.addEntity(other);
        fresh.addEntity(marker);
        ASSERT_TRUE(codec.readOverJson(stored, fresh));
        ASSERT_TRUE(m->who) << livePointed;
        // The match is by name: the saved player and this one are different objects that share the
        // name "player".
        EXPECT_EQ(m->who->entity(), player.get()) << livePointed;
        if (livePointed) {
            EXPECT_EQ(m->who, live) << "the live wrapper is pointed anew, not replaced";
        }
    }
}

TEST_F(EntityWrapperCodecTest, AnEntityWithoutANameCannotBeReferredTo) {
    Engine engine;
    auto unnamed = std::make_shared<Entity>();
    auto marker = std::make_shared<Entity>("marker");
    // The wrapper is built from a raw pointer, so the local unnamed has to keep the entity alive
    // until writeJson is done.
    marker->add(
        std::make_shared<Marker>(Marker{std::make_shared<engine::PlayerEntityWrapper>(unnamed.get())}));
    engine.addEntity(marker);
    try {
        codec.writeJson(engine);
        FAIL() << "written";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(
            e.what(),
            "Entity doesn't have a name. To encode an entity as a property that entity must be named.");
    }
}

}  // namespace
}  // namespace lobwick::data
