#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound/SoundBackend.h"

struct Mix_Chunk;

namespace lobwick::platform {

// Plays through SDL2_mixer: one mixer channel per voice, decoded sounds cached by file.
// SDL_AUDIODRIVER=dummy or disk runs it without a sound card.
class SdlSoundBackend final : public SoundBackend {
  public:
    // Opens the audio device; empty when it cannot, and why goes to `whyNot` (or to the log).
    static std::unique_ptr<SdlSoundBackend> open(std::string* whyNot = nullptr);
    ~SdlSoundBackend() override;
    SdlSoundBackend(const SdlSoundBackend&) = delete;
    SdlSoundBackend& operator=(const SdlSoundBackend&) = delete;

    std::string_view name() const override { return "sdl"; }
    bool start(VoiceId id, const SoundAsset& asset, double offsetMs, int plays, double volume) override;
    void stop(VoiceId id) override;
    void setVolume(VoiceId id, double volume) override;

    int mixerChannels() const { return _channels; }
    // The mixer volume (0 to 128) of a voice that is still sounding, or -1.
    int mixerVolume(VoiceId id) const;

  private:
    static constexpr int kMaxChannels = 256;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const;
    };

    SdlSoundBackend(int rate, int bytesPerFrame);
    static void channelDone(int channel);
    Mix_Chunk* load(const SoundAsset& asset);
    int freeChannel();
    int channelOf(VoiceId id) const;

    int _rate;
    int _bytesPerFrame;
    int _channels = 0;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> _chunks;
    // Per mixer channel: the part of a decoded sound it plays (a view, not a copy).
    std::vector<std::unique_ptr<Mix_Chunk>> _views;
    // Per mixer channel: the voice on it, 0 for none. The mixer's done callback reads it.
    std::array<std::atomic<VoiceId>, kMaxChannels> _voiceOn{};

    static std::atomic<SdlSoundBackend*> s_open;
};

}  // namespace lobwick::platform
