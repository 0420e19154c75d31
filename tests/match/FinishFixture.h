/*
 * Builds the small world in which the systems that end a match are tested. SetUp fills it with a
 * finished-looking 6-3 match and counts three of the bus's signals. A test then calls start to add
 * a system and its component, moves time with runTo, and reads the counters, sounds and container.
 * Share sheets are absent unless the test calls installSheets. The native bridge, Social and
 * ScreenSize are shared by the whole process, so SetUp sets them afresh.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/config/Venues.h"
#include "engine/components/common/Audio.h"
#include "engine/components/match/Participants.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/core/MessageBus.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "nativeExtensions/social/DesktopSocial.h"
#include "nativeExtensions/social/Social.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/Entity.h"
#include "platform/native/NativeBridge.h"
#include "support/TempDir.h"

namespace lobwick::match::test {

using nativeExtensions::DesktopSocial;
using nativeExtensions::Social;
using nativeExtensions::SocialService;

// Every text is its own id in angle brackets.
class KeyStrings : public engine::StringsStore {
  public:
    // Looks up without inserting, so asking for a missing id leaves the map as it was.
    std::string retrieve(const std::string& id) override {
        auto it = texts.find(id);
        return it != texts.end() ? it->second : "<" + id + ">";
    }
    // A test puts a text here when it needs real wording; for example, an id 'win' without an
    // entry reads as <win>.
    std::map<std::string, std::string> texts;
};

// The end of a match world: the match entity with its configuration, both players and the audio,
// a container at the display's centre, the bus, and a manual tick.
class FinishTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ScreenSize::init(1334, 750, nullptr, 326);
        // No native side: share sheets are not supported.
        platform::native::NativeBridge::main().reset();
        // Reset after the bridge, the same order as in installSheets and TearDown, so Social
        // starts over with the bridge already in its new state.
        Social::reset();
        config = std::make_shared<engine::MatchConfig>();
        config->id = "m1";
        config->gameMode = "club";
        config->gameModeLogoName = "club";
        config->gameLevel = 1;
        config->setNumberOfSets(1);
        config->venue = data::Venues::byId("park");
        config->player = player("you", "Your Self", "You", false);
        config->opponent = player("cpu", "BIG serve SAM", "Sam", true);
        auto p1 = playerEntity("player", config->player, 6);
        auto p2 = playerEntity("opponent", config->opponent, 3);
        participants = std::make_shared<engine::Participants>();
        // The wrappers get bare pointers, and p1 and p2 end with SetUp, so the two entities must
        // stay in the world for as long as participants is used.
        participants->player1 = std::make_shared<engine::PlayerEntityWrapper>(p1.get());
        participants->player2 = std::make_shared<engine::PlayerEntityWrapper>(p2.get());
        matchEntity = std::make_shared<platform::ecs::Entity>("match");
        matchEntity->add(config);
        matchEntity->add(participants);
        matchEntity->add(audio);
        world.addEntity(matchEntity);
        bus.blurCourt.add([this] { ++blurs; });
        bus.partialCleanup.add([this] { ++cleanups; });
        bus.exitMatch.add([this] { ++exits; });
    }
    void TearDown() override {
        // The world is declared first and therefore destroyed last, after the bus, container and
        // tick that the systems were built with. Removing the systems here lets them go while
        // those still exist.
        world.removeAllSystems();
        platform::native::NativeBridge::main().reset();
        Social::reset();
    }

    // The desktop's share sheets, supported, posting to a scratch storage folder.
    std::shared_ptr<DesktopSocial> installSheets(DesktopSocial::Launch launch = DesktopSocial::Launch::send);

    static std::shared_ptr<engine::PlayerConfig> player(const char* id, const char* full,
                                                        const char* shortName, bool female) {
        auto p = std::make_shared<engine::PlayerConfig>();
        p->id = id;
        p->fullName = full;
        p->shortName = shortName;
        p->female = female;
        p->hairStyle = "short";
        p->headGear = "cap";
        p->skinColour = 0xE0AC69;
        p->hairColour = 0x3B2314;
        p->hatColour = 0xD32F2F;
        p->kitColour = 0x1E88E5;
        p->kitSecondaryColour = 0x0D47A1;
        return p;
    }
    // Writes the games to both the set 1 statistics and the score's total, so the two agree. The
    // won flag and the sets count are left at their defaults; a test that depends on them sets
    // them itself.
    std::shared_ptr<platform::ecs::Entity> playerEntity(const char* name,
                                                        std::shared_ptr<engine::PlayerConfig> p, int games) {
        auto e = std::make_shared<platform::ecs::Entity>(name);
        e->add(p);
        auto stats = std::make_shared<engine::ScoreConfig>();
        stats->set1 = games;
        stats->playerId = p->id;
        e->add(stats);
        auto score = std::make_shared<engine::Score>();
        score->totalGames = games;
        e->add(score);
        world.addEntity(e);
        return e;
    }

    // Adds the system and then the component, as the match world does.
    template <class System, class Component>
    System& start(std::shared_ptr<Component> finish) {
        // The system type must be named by the caller and be constructible from these three, while
        // the component type is deduced. The returned reference is good only while the system
        // lives, so not past TearDown.
        auto& s = world.addSystem(std::make_shared<System>(bus, container, tick), 1);
        matchEntity->add(finish);
        return s;
    }

    // Ticks of 1/60 s (the last one shorter) up to `seconds` on the sequence's timer.
    void runTo(double seconds) {
        // The time is counted from the start of the test, not from the last call: runTo(1) and
        // then runTo(1.5) advances by 0.5. The small margin keeps a rounding remainder from
        // causing one more, almost empty tick.
        while (elapsed + 1e-9 < seconds) {
            // For runTo(0.025) from zero, the first tick is 1/60 s and the second the remaining
            // 0.00833 s.
            double dt = std::min(1.0 / 60, seconds - elapsed);
            elapsed += dt;
            world.update(dt);
        }
    }

    // Returns a copy, so a list taken earlier does not change as more sounds are queued.
    std::vector<std::string> sounds() const { return audio->toPlay; }

    platform::ecs::Engine world;
    engine::MessageBus bus;
    platform::Sprite container;
    // Not driven by runTo, which only updates the world; a test that needs this signal dispatches
    // it itself.
    platform::Signal<double> tick;
    std::shared_ptr<engine::MatchConfig> config;
    std::shared_ptr<engine::Participants> participants;
    std::shared_ptr<engine::Audio> audio = std::make_shared<engine::Audio>();
    std::shared_ptr<platform::ecs::Entity> matchEntity;
    // Being a strings store, it answers StringsStore::get from the fixture's construction on,
    // unless a test constructs another one later.
    KeyStrings strings;
    // Stays null until installSheets is called, so tests without share sheets create no folder.
    std::unique_ptr<lobwick::test::TempDir> storage;
    double elapsed = 0;
    int blurs = 0, cleanups = 0, exits = 0;
};

}  // namespace lobwick::match::test
