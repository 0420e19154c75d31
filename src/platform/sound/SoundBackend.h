#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/sound/SoundAsset.h"

namespace lobwick::platform {

using VoiceId = std::uint64_t;

// Where channels are actually played. SoundSystem owns the backend and talks to it from the main
// thread only; the backend reports voices that end by themselves through the finished handler,
// which may run on the audio thread.
class SoundBackend {
  public:
    using FinishedHandler = std::function<void(VoiceId)>;

    virtual ~SoundBackend() = default;

    virtual std::string_view name() const = 0;

    // Plays `asset` from `offsetMs` to its end, `plays` times over (at least once), at `volume`.
    // False when the backend has no voice for it; nothing is reported for a refused voice.
    virtual bool start(VoiceId id, const SoundAsset& asset, double offsetMs, int plays, double volume) = 0;
    // Silences a voice at once; it is never reported as finished afterwards.
    virtual void stop(VoiceId id) = 0;
    virtual void setVolume(VoiceId id, double volume) = 0;
    // Once a frame on the main thread.
    virtual void pump() {}

    // Set once, before the first start.
    void setFinishedHandler(FinishedHandler handler) { _finished = std::move(handler); }

  protected:
    void finished(VoiceId id) const {
        if (_finished) _finished(id);
    }

  private:
    FinishedHandler _finished;
};

}  // namespace lobwick::platform
