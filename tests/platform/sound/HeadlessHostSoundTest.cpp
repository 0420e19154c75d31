/*
 * Tests that the headless host's main loop reports finished sounds on the right frame of virtual
 * time. Sounds are started, the host is stepped by a number of frames, and the listeners note the
 * frame they were called on.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/host/HeadlessHost.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/sound/SoundSystem.h"

namespace lobwick::platform {
namespace {

using ChannelPtr = std::shared_ptr<SoundChannel>;

TEST(HeadlessHostSound, TheMainLoopDeliversCompletionsOnTheFrameTheyAreDue) {
    // The queue is shared by the whole process, so tasks left by earlier tests are run off first.
    MainThreadQueue::main().drain();
    HeadlessHost host;  // 60 frames a second of virtual time
    SoundSystem::instance().start(true, false);
    SoundLibrary library(LOBWICK_TEST_FIXTURES "/sounds");

    std::vector<std::uint64_t> endedOnFrame;
    auto beep = library.create("Beep")->play();  // 250 ms: 15 frames
    beep->soundComplete.add([&](const ChannelPtr&) { endedOnFrame.push_back(host.frameCount()); });
    // A failing listener is reported and does not stop the next completion.
    auto tone = library.create("Tone")->play();  // 600 ms: 36 frames
    tone->soundComplete.add([&](const ChannelPtr&) { throw std::runtime_error("listener failed"); });
    auto tone2 = library.create("Tone")->play();
    tone2->soundComplete.add([&](const ChannelPtr&) { endedOnFrame.push_back(host.frameCount()); });

    LogCapture log;
    // 14 frames are about 233 ms, short of the 250 ms beep.
    host.step(14);
    EXPECT_TRUE(endedOnFrame.empty());
    // 54 frames in all, or 900 ms, which is past both lengths. Each end may come one frame late.
    host.step(40);
    ASSERT_EQ(endedOnFrame.size(), 2u);
    EXPECT_GE(endedOnFrame[0], 15u);
    EXPECT_LE(endedOnFrame[0], 16u);
    EXPECT_GE(endedOnFrame[1], 36u);
    EXPECT_LE(endedOnFrame[1], 37u);
    EXPECT_TRUE(log.contains("listener failed", LogLevel::Error));
    SoundSystem::instance().shutdown();
}

}  // namespace
}  // namespace lobwick::platform
