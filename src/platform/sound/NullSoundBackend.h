#pragma once

#include <string>
#include <vector>

#include "platform/sound/SoundBackend.h"

namespace lobwick::platform {

// Plays nothing and opens no device, but keeps every voice for its real duration on the
// process time source (virtual time in headless runs) and reports it finished on time, so game
// logic that waits for sounds behaves as with a sound card. Used headless and with --mute.
class NullSoundBackend final : public SoundBackend {
  public:
    struct Voice {
        VoiceId id = 0;
        std::string className;
        double startedAt = 0;  // seconds on the time source
        double endsAt = 0;
        int plays = 1;
        double volume = 1;
    };

    std::string_view name() const override { return "null"; }
    bool start(VoiceId id, const SoundAsset& asset, double offsetMs, int plays, double volume) override;
    void stop(VoiceId id) override;
    void setVolume(VoiceId id, double volume) override;
    // Reports every voice whose time is up, earliest end first.
    void pump() override;

    // The voices still sounding, in the order they started.
    const std::vector<Voice>& voices() const { return _voices; }
    const Voice* voice(VoiceId id) const;

  private:
    std::vector<Voice> _voices;
};

}  // namespace lobwick::platform
