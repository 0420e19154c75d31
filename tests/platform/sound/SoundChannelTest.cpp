/*
 * Runs sound channels without an audio device and on virtual time, so that the end of a sound can
 * be checked to the millisecond. The fixture installs a virtual clock, starts the sound system
 * headless and plays sounds from a fixture folder, adding completed channels to a shared list. A
 * test first moves the clock, then pump() lets the sound system find what is due, and draining the
 * main thread queue delivers the completions. The steps depend on that order, and some tests split
 * them to look at the state in between.
 */
#include "platform/sound/SoundChannel.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sound/NullSoundBackend.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/sound/SoundSystem.h"
#include "platform/time/TimeSource.h"

namespace lobwick::platform {
namespace {

using ChannelPtr = std::shared_ptr<SoundChannel>;

// Headless sound on virtual time; Beep lasts 250 ms, Tone 600 ms.
class HeadlessSound : public ::testing::Test {
  protected:
    void SetUp() override {
        // The queue is shared by the whole process, so what an earlier test left on it goes before
        // the sound system starts.
        MainThreadQueue::main().drain();
        SoundSystem::instance().startHeadless();
    }
    void TearDown() override {
        // Drained after the shutdown, while the fixture still exists, because the listeners added
        // by play() capture it.
        SoundSystem::instance().shutdown();
        MainThreadQueue::main().drain();
    }

    // One frame of the main loop at `seconds` of virtual time.
    void frameAt(double seconds) {
        clock.set(seconds);
        SoundSystem::instance().pump();
        MainThreadQueue::main().drain();
    }
    // `start` is in milliseconds. The listener is added after the sound has begun, which loses
    // nothing: completions wait for the queue to drain, even for a sound that ends at once.
    ChannelPtr play(const char* name, double start = 0, int loops = 0, SoundTransform t = {}) {
        auto channel = library.create(name)->play(start, loops, t);
        channel->soundComplete.add([this](const ChannelPtr& c) { completed.push_back(c); });
        return channel;
    }
    NullSoundBackend& backend() { return dynamic_cast<NullSoundBackend&>(SoundSystem::instance().backend()); }
    // Matches by class name, so with two channels of one class it finds the first voice, and it
    // gives null when there is none. The pointer leads into the backend's own list, so look it up
    // afresh after a change.
    const NullSoundBackend::Voice* voiceOf(const ChannelPtr& c) {
        auto& voices = backend().voices();
        for (auto& v : voices)
            if (v.className == c->className()) return &v;
        return nullptr;
    }

    // Declared before the scope that refers to it, so that it is destroyed after it.
    VirtualTimeSource clock;
    ScopedTimeSource scope{clock};
    SoundLibrary library{LOBWICK_TEST_FIXTURES "/sounds"};
    // These are strong references: a channel listed here stays alive after its sound has ended.
    std::vector<ChannelPtr> completed;
};

TEST_F(HeadlessSound, CompletesAfterTheSoundsRealLengthOnTheMainLoop) {
    clock.set(10);
    auto channel = play("Beep");
    EXPECT_TRUE(channel->isPlaying());
    // One millisecond before the end: 249 of 250 ms have played.
    frameAt(10.249);
    EXPECT_TRUE(completed.empty());
    EXPECT_NEAR(channel->position(), 249, 1e-6);

    // Due, but delivered only when the main loop drains its queue.
    clock.set(10.25);
    SoundSystem::instance().pump();
    EXPECT_TRUE(completed.empty());
    MainThreadQueue::main().drain();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], channel);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->position(), 250);

    // A later frame must not report the same end twice, and the ended channel must be gone from
    // the sound system.
    frameAt(20);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(SoundSystem::instance().playingChannels(), 0u);
}

TEST_F(HeadlessSound, CompletionsComeInTheOrderTheSoundsEnd) {
    auto tone = play("Tone");   // ends at 0.60
    auto beep1 = play("Beep");  // ends at 0.25
    frameAt(0.1);
    auto beep2 = play("Beep");  // ends at 0.35
    frameAt(5);                 // a long frame: all three are due at once
    // The order is by end time, not by start. The pointers are compared, so the two beeps are told
    // apart.
    EXPECT_EQ(completed, (std::vector<ChannelPtr>{beep1, beep2, tone}));
}

TEST_F(HeadlessSound, ACallerMayDropItsChannelAndStillHearTheEnd) {
    int ended = 0;
    std::weak_ptr<SoundChannel> weak;
    {
        // Made without the play() helper, whose list would keep the channel alive and spoil the
        // check on the weak pointer.
        auto channel = library.create("Beep")->play();
        channel->soundComplete.add([&](const ChannelPtr& c) {
            ++ended;
            EXPECT_EQ(c->className(), "Beep");
        });
        weak = channel;
    }
    // The sound keeps its channel alive while it plays and lets go once the end has been
    // delivered.
    EXPECT_FALSE(weak.expired());
    frameAt(1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(HeadlessSound, VolumeChangesApplyWhilePlaying) {
    auto channel = play("Tone", 0, 0, SoundTransform{0.5});
    ASSERT_TRUE(voiceOf(channel));
    EXPECT_DOUBLE_EQ(voiceOf(channel)->volume, 0.5);
    frameAt(0.2);

    // Volumes are held to 0 to 1 and a NaN becomes silence. Channel and backend voice must agree,
    // so 1.5 reads back as 1.0 from both.
    struct Case {
        double asked, applied;
    };
    for (Case c : {Case{0.2, 0.2}, Case{1.0, 1.0}, Case{1.5, 1.0}, Case{-0.3, 0.0},
                   Case{std::numeric_limits<double>::quiet_NaN(), 0.0}, Case{0.75, 0.75}}) {
        SCOPED_TRACE(c.asked);
        channel->setSoundTransform(SoundTransform{c.asked});
        EXPECT_DOUBLE_EQ(channel->soundTransform().volume, c.applied);
        EXPECT_DOUBLE_EQ(voiceOf(channel)->volume, c.applied);
    }
    // Changing the volume does not restart or lengthen the sound.
    frameAt(0.6);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(HeadlessSound, LoopsPlayOverAndRestartAtTheStartTime) {
    auto thrice = play("Beep", 0, 3);
    auto tail = play("Beep", 100, 2);  // two passes of 150 ms
    frameAt(0.2);
    // At 200 ms the first pass of 150 ms is over and the second is 50 ms in, which from a start of
    // 100 ms gives position 150.
    EXPECT_NEAR(tail->position(), 150, 1e-6);
    frameAt(0.3);
    EXPECT_EQ(completed, std::vector<ChannelPtr>{tail});
    // One pass of 250 ms is done, so 300 ms leaves 50 ms in the second. Three passes end at 750
    // ms.
    EXPECT_NEAR(thrice->position(), 50, 1e-6);
    frameAt(0.749);
    EXPECT_TRUE(thrice->isPlaying());
    frameAt(0.75);
    EXPECT_EQ(completed, (std::vector<ChannelPtr>{tail, thrice}));
}

TEST_F(HeadlessSound, LoopCountsOfZeroAndOnePlayOnceAndTheLargestNeverEndsInAMatch) {
    auto zero = play("Beep", 0, 0);
    auto one = play("Beep", 0, 1);
    // The full length is about 1.3e12 ms, far beyond a 32-bit integer, so a length kept in one
    // would overflow and could end the sound early.
    auto forever = play("Tone", 0, std::numeric_limits<int>::max());
    frameAt(0.25);
    EXPECT_EQ(completed, (std::vector<ChannelPtr>{zero, one}));
    frameAt(6 * 3600);
    EXPECT_TRUE(forever->isPlaying());
    EXPECT_EQ(completed.size(), 2u);
}

TEST_F(HeadlessSound, StopSendsNoCompletion) {
    auto stopped = play("Beep");
    auto dueThenStopped = play("Tone");
    frameAt(0.1);
    stopped->stop();
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_NEAR(stopped->position(), 100, 1e-6);
    // A second stop is harmless and leaves the position alone.
    stopped->stop();

    // Already reported by the backend, stopped before the main loop delivered it.
    clock.set(0.7);
    SoundSystem::instance().pump();
    dueThenStopped->stop();
    MainThreadQueue::main().drain();
    frameAt(5);

    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(backend().voices().empty());
    EXPECT_NEAR(stopped->position(), 100, 1e-6);
}

TEST_F(HeadlessSound, AMissingClassPlaysNothingLogsAndStillEnds) {
    LogCapture log;
    // The error comes from creating the sound, before anything is played.
    auto sound = library.create("NoSuchSound");
    EXPECT_TRUE(log.contains("NoSuchSound", LogLevel::Error));
    ChannelPtr channel;
    EXPECT_NO_THROW(channel = play("NoSuchSound"));
    ASSERT_TRUE(channel);
    EXPECT_TRUE(backend().voices().empty());
    EXPECT_TRUE(completed.empty());  // never inside play()
    // The clock has not moved: a sound of zero length is already due on the next frame.
    frameAt(0);
    EXPECT_EQ(completed, std::vector<ChannelPtr>{channel});
    EXPECT_EQ(channel->position(), 0.0);
}

TEST_F(HeadlessSound, AStartAtOrPastTheEndEndsAtOnceAndANonNumberStartsAtZero) {
    auto atEnd = play("Beep", 250);
    auto past = play("Beep", 900);
    // 250 is exactly the length of Beep, so a start at the end counts as past it and takes no
    // voice.
    EXPECT_TRUE(backend().voices().empty());
    auto notANumber = play("Beep", std::numeric_limits<double>::quiet_NaN());  // from the start
    frameAt(0);
    EXPECT_EQ(completed, (std::vector<ChannelPtr>{atEnd, past}));
    frameAt(0.25);
    EXPECT_EQ(completed.back(), notANumber);
}

TEST(SoundSystemStart, HeadlessAndMutedRunsNeverOpenAnAudioDevice) {
    MainThreadQueue::main().drain();
    // Either flag is enough for the null backend: the second round is not headless, just muted.
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "muted window");
        auto& sound = SoundSystem::instance();
        sound.start(headless, true);
        EXPECT_EQ(sound.backend().name(), "null");
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        SoundLibrary(LOBWICK_TEST_FIXTURES "/sounds").create("Beep")->play();
        sound.pump();
        // Checked again after a play, in case the device were opened on first use.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        sound.shutdown();
    }
    MainThreadQueue::main().drain();
}

}  // namespace
}  // namespace lobwick::platform
