#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/sound/SoundAsset.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundTransform.h"

namespace lobwick::platform {

// The program's sound output: one backend, the channels now playing, and the hand-over of
// finished channels to the main loop.
//
// Per frame the main loop calls pump() and then drains MainThreadQueue::main(); soundComplete
// events are delivered by that drain, never on the audio thread and never inside play().
// Until a host starts it, the null backend is used, so code under test never opens a device.
class SoundSystem {
  public:
    static SoundSystem& instance();

    // The null backend on the process time source; no audio device is opened.
    void startHeadless();
    // SDL2_mixer, unless `mute` (then the null backend, so sounds still end on time) or the
    // device cannot be opened (logged, then the null backend).
    void startDesktop(bool mute);
    // Either of the above, from the command line's --headless and --mute.
    void start(bool headless, bool mute);
    // Stops every channel without completions and installs `backend`.
    void useBackend(std::unique_ptr<SoundBackend> backend);
    // Stops every channel and closes the device; the null backend serves from then on.
    void shutdown();

    SoundBackend& backend();
    bool muted() const { return _muted; }
    std::size_t playingChannels() const { return _playing.size(); }

    // Once a frame on the main thread, before MainThreadQueue::main() is drained.
    void pump();

    // Used by Sound and SoundChannel.
    std::shared_ptr<SoundChannel> play(const SoundAsset& asset, double startMs, int loops,
                                       const SoundTransform& transform);
    void stop(SoundChannel& channel);
    void applyVolume(SoundChannel& channel);

    ~SoundSystem();

  private:
    SoundSystem();
    void install(std::unique_ptr<SoundBackend> backend);
    void postFinished(VoiceId id);
    void complete(VoiceId id);

    std::unique_ptr<SoundBackend> _backend;
    std::unordered_map<VoiceId, std::shared_ptr<SoundChannel>> _playing;
    VoiceId _nextVoice = 1;
    bool _muted = false;
};

}  // namespace lobwick::platform
