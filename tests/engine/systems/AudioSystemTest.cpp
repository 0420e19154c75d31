/*
 * Drives AudioSystem inside an ECS engine and checks it against a fake sound backend that records
 * voices instead of playing them. A test makes requests on an entity's Audio component, calls
 * tick, then reads the recorded voices, the component's lists and the idle counts of SoundPool. A
 * voice's end travels the other way: it is reported on another thread, waits in the main thread's
 * queue, and takes effect once that queue is drained and the engine updated. The queue, the sound
 * system and the pool are shared by the whole process, so the fixture clears them around each
 * test.
 */
#include "engine/systems/AudioSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/components/common/Audio.h"
#include "engine/utils/SoundPool.h"
#include "engine/vo/SoundWrapper.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/ecs/Engine.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundSystem.h"

namespace lobwick::engine {
namespace {

using platform::MainThreadQueue;
using platform::SoundSystem;
using platform::VoiceId;
using platform::ecs::Engine;
using platform::ecs::Entity;

// Records what is played; refuses voices when told to; finishes voices from a thread of its own,
// as the mixer does from the audio thread.
class FakeBackend final : public platform::SoundBackend {
  public:
    // One record for each accepted start. Records are flagged as stopped but never erased, so an
    // index into voices is the order of starting and stays valid after a voice ends.
    struct Voice {
        VoiceId id;
        std::string className;
        int plays;
        double volume;
        bool stopped = false;
    };
    std::string_view name() const override { return "fake"; }
    bool start(VoiceId id, const platform::SoundAsset& asset, double, int plays, double volume) override {
        // Refusing comes before recording, so a refused request leaves no entry in voices.
        if (refuse) return false;
        voices.push_back({id, asset.className, plays, volume});
        return true;
    }
    void stop(VoiceId id) override {
        if (Voice* v = find(id)) v->stopped = true;
    }
    void setVolume(VoiceId id, double volume) override {
        if (Voice* v = find(id)) v->volume = volume;
    }
    // Marks the voice as stopped on the calling thread, then reports its end from a new one. The
    // join means the report has been made by the time this returns, so tests need no waiting and
    // the outcome doesn't depend on timing.
    void finishOnAnotherThread(VoiceId id) {
        if (Voice* v = find(id)) v->stopped = true;
        std::thread([this, id] { finished(id); }).join();
    }
    // The pointer leads into the vector, so the next accepted start may invalidate it; use it at
    // once and don't keep it. An unknown id gives null, which the callers test for.
    Voice* find(VoiceId id) {
        for (auto& v : voices)
            if (v.id == id) return &v;
        return nullptr;
    }
    // Lists names in order of starting and keeps duplicates, so two entities looping the same
    // class show up as two entries.
    std::vector<std::string> sounding() const {
        std::vector<std::string> names;
        for (const auto& v : voices)
            if (!v.stopped) names.push_back(v.className);
        return names;
    }
    std::vector<Voice> voices;
    bool refuse = false;
};

using Names = std::vector<std::string>;

class AudioSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainThreadQueue::main().drain();
        auto owned = std::make_unique<FakeBackend>();
        // Taken before the move hands ownership to SoundSystem; the fixture only observes the
        // backend from here on.
        backend = owned.get();
        SoundSystem::instance().useBackend(std::move(owned));
        SoundPool::empty();
    }
    void TearDown() override {
        engine.removeAllEntities();
        engine.removeAllSystems();
        SoundSystem::instance().shutdown();
        MainThreadQueue::main().drain();
        // Emptied last, because removing entities puts their wrappers back into the pool, and a
        // leftover would upset the idle counts of the next test.
        SoundPool::empty();
    }
    void start(double initialVolume) {
        // The engine holds the system and this pointer only refers to it, so it is null before
        // start and must not be used after the systems are removed.
        system = &engine.addSystem(std::make_shared<AudioSystem>(initialVolume), 7);
    }
    std::shared_ptr<Audio> addEntity(const std::string& name, double volume = 1) {
        auto e = std::make_shared<Entity>(name);
        auto audio = std::make_shared<Audio>();
        audio->volume = volume;
        e->add(audio);
        // Kept in the order added, so a test can later remove an entity by index.
        entities.push_back(e);
        engine.addEntity(e);
        return audio;
    }
    // One frame: completions are handed over between frames, then the tick.
    void tick(double dt) {
        MainThreadQueue::main().drain();
        engine.update(dt);
    }
    // Searches from the newest voice back and skips stopped ones. The -1 tells "no such voice"
    // apart from a voice running silently at 0.
    double volumeOf(const std::string& className) {
        for (auto it = backend->voices.rbegin(); it != backend->voices.rend(); ++it)
            if (it->className == className && !it->stopped) return it->volume;
        return -1;
    }

    FakeBackend* backend = nullptr;
    Engine engine;
    AudioSystem* system = nullptr;
    std::vector<std::shared_ptr<Entity>> entities;
};

TEST_F(AudioSystemTest, FadesAreLinearInMatchTimeAndLandExactlyOnTheirTarget) {
    start(1);
    auto audio = addEntity("match");
    audio->loop("ParkAmbient");
    // A tick of zero length starts the loop without using up any fade time.
    tick(0);
    system->fadeOut(1);
    for (int i = 0; i < 10; ++i)
        tick(0.05);
    EXPECT_NEAR(system->volume(), 0.5, 1e-9);
    EXPECT_NEAR(volumeOf("ParkAmbient"), 0.5, 1e-9);
    // Nine more ticks make 0.95 s, just short of the end; the twentieth must give exactly 0,
    // although adding up steps of 0.05 is not exact in floating point.
    for (int i = 0; i < 9; ++i)
        tick(0.05);
    EXPECT_GT(system->volume(), 0);
    tick(0.05);
    EXPECT_EQ(system->volume(), 0);
    EXPECT_EQ(volumeOf("ParkAmbient"), 0);

    // A 0.2 s fade-out replaced in the same tick by the pause's 1 s fade from where it stands.
    system->fadeIn(1);
    for (int i = 0; i < 16; ++i)
        tick(0.05);
    EXPECT_NEAR(system->volume(), 0.8, 1e-9);
    system->fadeOut(0.2);
    system->fadeOutDefault();
    // From 0.8 down to 0 in 1 s is -0.8 per second, so the 0.5 s tick below takes off 0.4. Had the
    // 0.2 s fade survived, the volume would already be 0.
    EXPECT_NEAR(system->fadeSpeed(), -0.8, 1e-9);
    tick(0.5);
    EXPECT_NEAR(system->volume(), 0.4, 1e-9);
}

TEST_F(AudioSystemTest, InstantMuteDefaultFadesAndTheSoundSwitch) {
    struct Case {
        const char* what;
        double initial;
        void (*act)(AudioSystem&);
        double volume, target;
    };
    const Case cases[] = {
        {"mute during a fade-in ends the fade at 0", 0,
         [](AudioSystem& s) {
             s.fadeIn(1);
             s.muteInstantly();
         },
         0, 0},
        {"fadeOutDefault at exactly 0 keeps a fade-in that just began", 0,
         [](AudioSystem& s) {
             s.fadeIn(1);
             s.fadeOutDefault();
         },
         0, 1},
        {"fadeInDefault with sound switched off leaves the volume", 0,
         [](AudioSystem& s) {
             s.mute();
             s.fadeInDefault();
         },
         0, 0},
        {"the sound switch does not touch the master volume", 1, [](AudioSystem& s) { s.mute(); }, 1, 1},
        {"switched back on, the next resume fades in", 0,
         [](AudioSystem& s) {
             s.unMute();
             s.fadeInDefault();
         },
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh system for each case, with no engine and no tick, so the volume read is what the
        // calls themselves left and the target shows where a fade would lead.
        AudioSystem s(c.initial);
        c.act(s);
        EXPECT_EQ(s.volume(), c.volume);
        EXPECT_EQ(s.fadeTarget(), c.target);
    }
}

TEST_F(AudioSystemTest, AtVolumeZeroOneShotsAndSequencesAreDroppedButLoopsStartSilently) {
    start(0);
    auto audio = addEntity("match");
    audio->play("Hit");
    audio->playSequence({"Fifteen", "All"});
    audio->loop("ParkAmbient");
    tick(0.05);
    EXPECT_EQ(backend->sounding(), (Names{"ParkAmbient"}));
    // 0 rather than -1: the loop does have a voice, which the later fade-in can make audible.
    EXPECT_EQ(volumeOf("ParkAmbient"), 0);
    EXPECT_TRUE(audio->toPlay.empty());
    EXPECT_TRUE(audio->toPlaySequence.empty());

    // Not kept for later: once sound fades in, only new requests are heard.
    system->fadeIn(1);
    tick(0.05);
    EXPECT_EQ(backend->sounding(), (Names{"ParkAmbient"}));
    audio->play("Bounce");
    tick(0.05);
    EXPECT_EQ(backend->sounding(), (Names{"ParkAmbient", "Bounce"}));
    // Two ticks of 0.05 s into a 1 s fade give 0.1, so the new voice starts with the volume of its
    // own tick, not the one before.
    EXPECT_NEAR(volumeOf("Bounce"), 0.1, 1e-9);
}

TEST_F(AudioSystemTest, LoopsRunForeverOncePerClassAndEntity) {
    start(1);
    auto match = addEntity("match");
    auto umpire = addEntity("umpire");
    match->loop("ParkAmbient");
    tick(0.05);
    match->loop("ParkAmbient");
    umpire->loop("ParkAmbient");
    tick(0.05);
    // One voice per entity: the repeated request from match adds none, otherwise there would be
    // three.
    ASSERT_EQ(backend->sounding(), (Names{"ParkAmbient", "ParkAmbient"}));
    EXPECT_EQ(backend->voices[0].plays, AudioSystem::loopForever);
    EXPECT_TRUE(match->isPlaying("ParkAmbient"));
    EXPECT_EQ(match->looping.size(), 1u);
}

TEST_F(AudioSystemTest, SequencesMoveOnAtTheTickAfterTheMixerReportsFromItsThread) {
    start(1);
    auto umpire = addEntity("umpire");
    umpire->playSequence({"Thirty", "Fifteen", "All"});
    tick(0.05);
    ASSERT_EQ(backend->sounding(), (Names{"Thirty"}));
    const VoiceId first = backend->voices[0].id;

    // Queued under the main loop's lock; nothing happens until the main thread drains and ticks.
    backend->finishOnAnotherThread(first);
    EXPECT_TRUE(umpire->toStopChannels.empty());
    // Drained by hand instead of through tick, to see the state in between: the ended channel is
    // listed, but the next sound starts only with the update.
    MainThreadQueue::main().drain();
    ASSERT_EQ(umpire->toStopChannels.size(), 1u);
    engine.update(0.05);
    EXPECT_EQ(backend->sounding(), (Names{"Fifteen"}));
    EXPECT_EQ(umpire->playing.size(), 1u);
    EXPECT_EQ(SoundPool::idleWrappers(), 1u);
    EXPECT_EQ(SoundPool::idleSounds("Thirty"), 1u);

    backend->finishOnAnotherThread(backend->voices[1].id);
    tick(0.05);
    backend->finishOnAnotherThread(backend->voices[2].id);
    tick(0.05);
    EXPECT_TRUE(umpire->playing.empty());
    EXPECT_TRUE(backend->sounding().empty());
    // The rest starts before the finished wrapper goes back: two wrappers take turns.
    EXPECT_EQ(SoundPool::idleWrappers(), 2u);

    // A new request takes from the pools before anything is made.
    umpire->play("Thirty");
    tick(0.05);
    // The one idle "Thirty" is taken again, and the idle wrappers drop from two to one.
    EXPECT_EQ(SoundPool::idleSounds("Thirty"), 0u);
    EXPECT_EQ(SoundPool::idleWrappers(), 1u);
}

TEST_F(AudioSystemTest, ARequestThatFindsNoFreeChannelIsDroppedAndItsWrapperGoesBack) {
    start(1);
    auto ball = addEntity("ball");
    backend->refuse = true;
    ball->play("Bounce");
    ball->playSequence({"Fault", "Out"});
    ball->loop("ParkAmbient");
    tick(0.05);
    EXPECT_TRUE(ball->playing.empty());
    EXPECT_TRUE(ball->looping.empty());
    // Several requests were refused, yet a single wrapper is idle: each goes back before the next
    // request takes one.
    EXPECT_EQ(SoundPool::idleWrappers(), 1u);
    EXPECT_EQ(SoundPool::idleSounds("Bounce"), 1u);

    // Nothing is left behind to complete later, and the next free channel is used.
    tick(0.05);
    EXPECT_TRUE(ball->toStopChannels.empty());
    backend->refuse = false;
    ball->play("Bounce");
    tick(0.05);
    EXPECT_EQ(backend->sounding(), (Names{"Bounce"}));
}

TEST_F(AudioSystemTest, EntityVolumeAppliesFromTheFirstTickAndLeavingStopsEverything) {
    start(1);
    auto player = addEntity("player");
    auto opponent = addEntity("opponent", 0.6);
    player->play("Hit");
    opponent->play("Hit");
    opponent->loop("ParkAmbient");
    tick(0.05);
    ASSERT_EQ(backend->voices.size(), 3u);
    EXPECT_DOUBLE_EQ(backend->voices[0].volume, 1);
    EXPECT_DOUBLE_EQ(backend->voices[1].volume, 0.6);
    system->setVolume(0.5);
    // 0.5 times the entity's 0.6. No tick lies between, so setVolume reaches running voices
    // directly.
    EXPECT_DOUBLE_EQ(backend->voices[2].volume, 0.3);

    // Left unticked on purpose, so the entity leaves with a request still pending, which must be
    // cleared along with its running sounds.
    opponent->play("Bounce");
    engine.removeEntity(*entities[1]);
    EXPECT_EQ(backend->sounding(), (Names{"Hit"}));
    EXPECT_TRUE(opponent->playing.empty() && opponent->looping.empty() && opponent->toPlay.empty());
    // The opponent's hit and loop each return a wrapper; the player's is still in use by the "Hit"
    // that goes on sounding.
    EXPECT_EQ(SoundPool::idleWrappers(), 2u);

    // Removing the system stops the rest.
    engine.removeAllSystems();
    EXPECT_TRUE(backend->sounding().empty());
}

}  // namespace
}  // namespace lobwick::engine
