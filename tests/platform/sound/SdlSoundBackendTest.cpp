#include "platform/sound/SdlSoundBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/sound/SoundSystem.h"

namespace lobwick::platform {
namespace {

using ChannelPtr = std::shared_ptr<SoundChannel>;

// The desktop path on SDL's dummy driver: the mixer runs its audio thread without a sound card.
class MixerSound : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        MainThreadQueue::main().drain();
        auto sdl = SdlSoundBackend::open();
        if (!sdl) GTEST_SKIP() << "SDL has no dummy audio driver";
        mixer = sdl.get();
        SoundSystem::instance().useBackend(std::move(sdl));
    }
    void TearDown() override {
        SoundSystem::instance().shutdown();
        MainThreadQueue::main().drain();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    // Runs main-loop frames until `done` or a generous limit of wall time.
    template <class F>
    void runFramesUntil(F done, int maxMs = 5000) {
        for (int waited = 0; !done() && waited < maxMs; waited += 5) {
            SoundSystem::instance().pump();
            MainThreadQueue::main().drain();
            SDL_Delay(5);
        }
    }

    SdlSoundBackend* mixer = nullptr;
    SoundLibrary library{LOBWICK_TEST_FIXTURES "/sounds"};
};

TEST_F(MixerSound, PlaysSetsVolumeWhilePlayingAndCompletesOnTheMainThread) {
    ASSERT_EQ(SoundSystem::instance().backend().name(), "sdl");
    std::vector<ChannelPtr> completed;
    std::thread::id deliveredOn;
    auto channel = library.create("Beep")->play(0, 2, SoundTransform{0.5});
    channel->soundComplete.add([&](const ChannelPtr& c) {
        completed.push_back(c);
        deliveredOn = std::this_thread::get_id();
    });
    EXPECT_EQ(mixer->mixerVolume(channel->voice()), 64);
    channel->setSoundTransform(SoundTransform{0.25});
    EXPECT_EQ(mixer->mixerVolume(channel->voice()), 32);

    runFramesUntil([&] { return !completed.empty(); });
    ASSERT_EQ(completed, std::vector<ChannelPtr>{channel});
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(mixer->mixerVolume(channel->voice()), -1);
}

TEST_F(MixerSound, StopSilencesAtOnceAndSendsNoCompletion) {
    int completions = 0;
    auto stopped = library.create("Tone")->play();
    auto finished = library.create("Tone")->play();
    for (auto& c : {stopped, finished})
        c->soundComplete.add([&](const ChannelPtr&) { ++completions; });
    stopped->stop();
    EXPECT_EQ(mixer->mixerVolume(stopped->voice()), -1);
    // The other one ends by itself; by then the stopped one would have too.
    runFramesUntil([&] { return !finished->isPlaying(); });
    SoundSystem::instance().pump();
    MainThreadQueue::main().drain();
    EXPECT_EQ(completions, 1);
}

TEST_F(MixerSound, MoreSoundsAtOnceThanTheFirstChannelsGetChannelsToo) {
    std::vector<ChannelPtr> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(library.create("Tone")->play(0, 1000));
    EXPECT_GE(mixer->mixerChannels(), 40);
    for (auto& c : many)
        EXPECT_GE(mixer->mixerVolume(c->voice()), 0);
}

}  // namespace
}  // namespace lobwick::platform

namespace lobwick::platform {
namespace {

// No device at all, a sound library that finds no card, a sound server that is not there: one
// line says why and that the game goes on silently, whatever the libraries below would print.
TEST(SoundWithoutADevice, OneLineSaysTheGamePlaysSilently) {
    for (const char* driver : {"nonexistent", "alsa", "pulseaudio"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        testing::internal::CaptureStderr();
        SoundSystem::instance().start(false, false);
        SoundSystem::instance().shutdown();
        const std::string out = testing::internal::GetCapturedStderr();
        if (out.find("playing through") != std::string::npos) continue;  // this machine has that device
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        ASSERT_EQ(lines.size(), 1u) << out;
        EXPECT_NE(lines[0].find("no sound device ("), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("); the game plays silently"), std::string::npos) << lines[0];
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace lobwick::platform
