/*
 * Owns the current backend and a map of playing channels keyed by voice id. play() registers a
 * channel and starts it; an ending voice posts its id to the main thread queue, where complete()
 * removes the channel and sends soundComplete. stop() and useBackend() take channels out of the
 * map first or clear it, so a completion still in the queue finds nothing and is dropped. Ids are
 * never reset, so a late one cannot match a newer channel.
 */
#include "platform/sound/SoundSystem.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sound/NullSoundBackend.h"
#include "platform/sound/SdlSoundBackend.h"
#include "platform/time/TimeSource.h"

namespace lobwick::platform {

SoundSystem& SoundSystem::instance() {
    static SoundSystem system;
    return system;
}

SoundSystem::SoundSystem() {
    install(std::make_unique<NullSoundBackend>());
}

SoundSystem::~SoundSystem() = default;

void SoundSystem::install(std::unique_ptr<SoundBackend> backend) {
    _backend = std::move(backend);
    _backend->setFinishedHandler([this](VoiceId id) { postFinished(id); });
}

// Channels are ended here, with their positions frozen, because the new backend knows nothing of
// their voices. A null argument installs the null backend, so _backend is set again on return.
void SoundSystem::useBackend(std::unique_ptr<SoundBackend> backend) {
    double now = timeSource().monotonicSeconds();
    for (auto& [id, channel] : _playing) {
        _backend->stop(id);
        channel->_endPosition = channel->positionAt(now);
        channel->_state = SoundChannel::State::Stopped;
    }
    _playing.clear();
    // Free the old device before a new one is opened.
    _backend.reset();
    install(backend ? std::move(backend) : std::make_unique<NullSoundBackend>());
}

void SoundSystem::startHeadless() {
    useBackend(std::make_unique<NullSoundBackend>());
    _muted = false;
}

void SoundSystem::startDesktop(bool mute) {
    _muted = mute;
    if (mute) {
        useBackend(std::make_unique<NullSoundBackend>());
        log::info("sound", "muted: no sound device opened");
        return;
    }
    // Closes any SDL backend still in use, since SdlSoundBackend::open refuses while one exists.
    // If opening then fails, the null backend installed here simply stays.
    useBackend(nullptr);
    std::string whyNot;
    if (auto sdl = SdlSoundBackend::open(&whyNot)) {
        useBackend(std::move(sdl));
    } else {
        log::warning("sound", "no sound device (" + whyNot + "); the game plays silently");
    }
}

void SoundSystem::start(bool headless, bool mute) {
    if (headless) {
        startHeadless();
        // Comes after startHeadless(), which resets the flag to false.
        _muted = mute;
    } else
        startDesktop(mute);
}

void SoundSystem::shutdown() {
    useBackend(nullptr);
    _muted = false;
}

SoundBackend& SoundSystem::backend() {
    return *_backend;
}

void SoundSystem::pump() {
    _backend->pump();
}

// The channel clamps its start to the asset's length and its plays to at least 1, and the backend
// is given those values rather than the raw arguments. A start at or past the end leaves nothing
// to play, so the backend is not asked and refused() stays false.
std::shared_ptr<SoundChannel> SoundSystem::play(const SoundAsset& asset, double startMs, int loops,
                                                const SoundTransform& transform) {
    double now = timeSource().monotonicSeconds();
    auto channel = std::make_shared<SoundChannel>(SoundChannel::Key{}, asset.className, asset.lengthMs,
                                                  startMs, loops, transform, now);
    VoiceId id = _nextVoice++;
    channel->_voice = id;
    // Registered before the backend starts, so the voice is already known when its end is
    // reported.
    _playing.emplace(id, channel);
    bool started = false;
    if (!asset.missing() && channel->_lengthMs > channel->_startMs) {
        started = _backend->start(id, asset, channel->_startMs, channel->_plays, channel->_transform.volume);
        channel->_refused = !started;
    }
    // Nothing to hear: the channel ends at the next drain, as it would have after zero time.
    if (!started) postFinished(id);
    return channel;
}

// Finds the channel by voice id and does nothing if it has already left the map. The final
// position is computed while the start time and pass length still apply, then the state changes so
// that position() returns it.
void SoundSystem::stop(SoundChannel& channel) {
    auto it = _playing.find(channel._voice);
    if (it == _playing.end()) return;
    auto keep = it->second;  // the map may hold the last reference
    _playing.erase(it);
    _backend->stop(keep->_voice);
    keep->_endPosition = keep->positionAt(timeSource().monotonicSeconds());
    keep->_state = SoundChannel::State::Stopped;
}

void SoundSystem::applyVolume(SoundChannel& channel) {
    if (_playing.count(channel._voice)) _backend->setVolume(channel._voice, channel._transform.volume);
}

void SoundSystem::postFinished(VoiceId id) {
    // May run on the audio thread: only hand the id over.
    MainThreadQueue::main().post([id] { SoundSystem::instance().complete(id); });
}

// The channel leaves the map and gets its final state before the signal goes out, so a listener
// sees it as ended and may start or stop other sounds. The local pointer keeps it alive during the
// dispatch.
void SoundSystem::complete(VoiceId id) {
    auto it = _playing.find(id);
    if (it == _playing.end()) return;  // stopped meanwhile, or from a replaced backend
    auto channel = it->second;
    _playing.erase(it);
    channel->_state = SoundChannel::State::Completed;
    channel->_endPosition = channel->_lengthMs;
    channel->soundComplete.dispatch(channel);
}

}  // namespace lobwick::platform
