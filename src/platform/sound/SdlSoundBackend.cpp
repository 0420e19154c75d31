/*
 * Plays voices on SDL2_mixer channels and reports the ones that end by themselves. open() brings
 * up SDL audio, the Ogg decoder and the device, then builds the one live instance, which s_open
 * points to. start() takes a decoded chunk from the cache, finds a free channel and plays a view
 * into that chunk's samples. _voiceOn links voices to channels and is shared with the mixer's done
 * callback: whoever exchanges an id for 0 owns the end of that voice, so stop() and a natural end
 * cannot both claim it.
 */
#include "platform/sound/SdlSoundBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace lobwick::platform {

// The mixer's callback carries only a channel number, so it reaches the instance through this
// pointer. It also makes a second open() fail while one instance lives.
std::atomic<SdlSoundBackend*> SdlSoundBackend::s_open{nullptr};

namespace {
constexpr int kFirstChannels = 32;

// alsa-lib prints every failed step of its search for a device to stderr; the one reason SDL
// gives is what a player needs. SDL loads the library itself, so it is reached through SDL.
class QuietAlsa {
  public:
    // Each step depends on the one before, so on a system without the library nothing is changed.
    // The error is cleared so that a failed lookup here is not taken later for the reason audio
    // did not start.
    QuietAlsa() {
        _lib = SDL_LoadObject("libasound.so.2");
        if (_lib) _set = reinterpret_cast<SetHandler>(SDL_LoadFunction(_lib, "snd_lib_error_set_handler"));
        if (_set) _set(&ignore);
        SDL_ClearError();
    }
    // The default handler goes back in while the library is still loaded, as _set points into it.
    ~QuietAlsa() {
        if (_set) _set(nullptr);
        if (_lib) SDL_UnloadObject(_lib);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

  private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void ignore(const char*, int, const char*, int, const char*, ...) {}
    void* _lib = nullptr;
    SetHandler _set = nullptr;
};
}  // namespace

void SdlSoundBackend::ChunkDeleter::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}

std::unique_ptr<SdlSoundBackend> SdlSoundBackend::open(std::string* whyNot) {
    if (s_open.load()) {
        log::error("sound", "the mixer is already open");
        return nullptr;
    }
    auto fail = [whyNot](std::string why) -> std::unique_ptr<SdlSoundBackend> {
        if (whyNot)
            *whyNot = std::move(why);
        else
            log::warning("sound", why);
        return nullptr;
    };
    // Must exist before SDL starts looking for a device; its destructor restores the handler on
    // every return below.
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("cannot start SDL audio: ") + SDL_GetError());
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log::warning("sound", std::string("no Ogg Vorbis decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the shutdown calls, which could replace the error text.
        std::string why = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(why));
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Offsets are computed in the format the device really has, so it is asked for here. For
    // 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes.
    Mix_QuerySpec(&rate, &format, &channels);
    int frame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    std::unique_ptr<SdlSoundBackend> backend(new SdlSoundBackend(rate, frame));
    log::info("sound", std::string("playing through SDL2_mixer on ") + SDL_GetCurrentAudioDriver() + " at " +
                           std::to_string(rate) + " Hz");
    return backend;
}

// _views gets its full size at once, so any channel number below kMaxChannels is a valid index
// however far the mixer grows. s_open is set before the callback is registered, so the callback
// can find the instance.
SdlSoundBackend::SdlSoundBackend(int rate, int bytesPerFrame) : _rate(rate), _bytesPerFrame(bytesPerFrame) {
    _channels = Mix_AllocateChannels(kFirstChannels);
    _views.resize(kMaxChannels);
    s_open.store(this);
    Mix_ChannelFinished(&SdlSoundBackend::channelDone);
}

// The voices are cleared and the callback removed before halting, so nothing is reported during
// teardown. The views go only after playback has stopped, and before the chunks whose samples they
// point into; the device closes last.
SdlSoundBackend::~SdlSoundBackend() {
    for (auto& v : _voiceOn)
        v.store(0);
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    s_open.store(nullptr);
    _views.clear();
    _chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On the audio thread (or inside Mix_HaltChannel): only report the voice that was on it.
void SdlSoundBackend::channelDone(int channel) {
    SdlSoundBackend* self = s_open.load();
    if (!self || channel < 0 || channel >= kMaxChannels) return;
    VoiceId id = self->_voiceOn[static_cast<std::size_t>(channel)].exchange(0);
    if (id) self->finished(id);
}

// The cache keeps ownership and the caller gets a plain pointer, valid as long as the backend.
// Null means the file could not be decoded, now or on an earlier call.
Mix_Chunk* SdlSoundBackend::load(const SoundAsset& asset) {
    std::string key = asset.path.string();
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) log::error("sound", "cannot decode " + key + ": " + Mix_GetError());
    // A failed file is remembered as such, so it is not decoded again on every play.
    _chunks.emplace(key, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return chunk;
}

// A channel is free only when no voice is recorded on it and the mixer is not playing it. When all
// are taken the count doubles, 32 to 64 to 128 to 256, and the first new index is the old count:
// growing from 32 gives channel 32. At 256, or if the mixer adds none, the result is -1.
int SdlSoundBackend::freeChannel() {
    for (int c = 0; c < _channels; ++c)
        if (_voiceOn[static_cast<std::size_t>(c)].load() == 0 && !Mix_Playing(c)) return c;
    if (_channels >= kMaxChannels) return -1;
    int first = _channels;
    _channels = Mix_AllocateChannels(std::min(kMaxChannels, _channels * 2));
    return _channels > first ? first : -1;
}

int SdlSoundBackend::channelOf(VoiceId id) const {
    for (int c = 0; c < _channels; ++c)
        if (_voiceOn[static_cast<std::size_t>(c)].load() == id) return c;
    return -1;
}

bool SdlSoundBackend::start(VoiceId id, const SoundAsset& asset, double offsetMs, int plays, double volume) {
    Mix_Chunk* chunk = load(asset);
    if (!chunk || id == 0) return false;
    // Rounding down to whole frames before converting to bytes keeps left and right samples
    // aligned. At 44100 Hz and 4 bytes a frame, 250 ms is 11025 frames, or 44100 bytes. An offset
    // at or past the end is refused, as the view would be empty.
    auto offsetFrames = static_cast<Uint32>(std::max(0.0, offsetMs) * _rate / 1000.0);
    Uint32 offset = offsetFrames * static_cast<Uint32>(_bytesPerFrame);
    if (offset >= chunk->alen) return false;
    int c = freeChannel();
    if (c < 0) return false;
    auto slot = static_cast<std::size_t>(c);
    // Repeats restart from the offset too, as in the null backend: play a view of the tail.
    _views[slot] = std::make_unique<Mix_Chunk>(
        Mix_Chunk{0, chunk->abuf + offset, chunk->alen - offset, static_cast<Uint8>(MIX_MAX_VOLUME)});
    // Recorded before playback starts, so that even a very short sound finds its id when the done
    // callback runs.
    _voiceOn[slot].store(id);
    // Set before playing, because the channel still has the volume of its previous voice. A volume
    // of 0.5 becomes 64 of 128.
    Mix_Volume(c, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    // The mixer counts repeats after the first pass: 3 plays give 2 loops, and 0 or 1 play gives
    // 0.
    int loops = std::max(1, plays) - 1;
    if (Mix_PlayChannel(c, _views[slot].get(), loops) != c) {
        _voiceOn[slot].store(0);
        log::warning("sound", std::string("mixer refused a channel: ") + Mix_GetError());
        return false;
    }
    return true;
}

void SdlSoundBackend::stop(VoiceId id) {
    int c = channelOf(id);
    if (c < 0) return;
    // Cleared first, so the done callback that halting triggers reports nothing.
    if (_voiceOn[static_cast<std::size_t>(c)].exchange(0) == id) Mix_HaltChannel(c);
}

void SdlSoundBackend::setVolume(VoiceId id, double volume) {
    int c = channelOf(id);
    if (c >= 0) Mix_Volume(c, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

int SdlSoundBackend::mixerVolume(VoiceId id) const {
    int c = channelOf(id);
    // A volume of -1 makes Mix_Volume report the current value without changing it.
    return c < 0 ? -1 : Mix_Volume(c, -1);
}

}  // namespace lobwick::platform
