/*
 * Plays the sounds that Audio components ask for and fades the overall volume. Requests wait in
 * queues on each Audio until update drains them, after it has stepped the fade. A started sound
 * holds a SoundWrapper from SoundPool, kept in the playing or looping list until its channel is
 * done or its node leaves, and then given back. What is heard is the system's volume times the
 * component's own.
 */
#include "engine/systems/AudioSystem.h"

#include <algorithm>

#include "engine/components/common/Audio.h"
#include "engine/utils/SoundPool.h"
#include "engine/vo/SoundWrapper.h"
#include "platform/ecs/Engine.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace lobwick::engine {

namespace {
// Takes the wrapper of `channel` out of `list`; empty when it is not there.
std::shared_ptr<SoundWrapper> take(std::vector<std::shared_ptr<SoundWrapper>>& list,
                                   const platform::SoundChannel* channel) {
    // Channels are matched by address, and empty entries are passed over.
    auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<SoundWrapper>& w) {
        return w && w->channel.get() == channel;
    });
    if (it == list.end()) return nullptr;
    auto wrapper = std::move(*it);
    list.erase(it);
    return wrapper;
}
}  // namespace

// Volume and fade target start equal, so no fade is pending at the first update.
AudioSystem::AudioSystem(double initialVolume)
    : _volume(initialVolume), _fadeTarget(initialVolume), _defaultVolume(initialVolume) {}

void AudioSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<AudioNode>();
    // Nodes already in the list raise no nodeAdded, so they get their volume here.
    for (AudioNode& node : *_nodes)
        applyVolume(*node.audio);
    _added = _nodes->nodeAdded.add([this](AudioNode& node) { applyVolume(*node.audio); });
    // Sounds must end with their node, as their completion handlers hold a plain pointer to its
    // Audio.
    _removed = _nodes->nodeRemoved.add([this](AudioNode& node) { stopAll(*node.audio); });
}

void AudioSystem::removeFromEngine(platform::ecs::Engine&) {
    _added.disconnect();
    _removed.disconnect();
    if (_nodes)
        for (AudioNode& node : *_nodes)
            stopAll(*node.audio);
    // From here on setVolume and update still change the volume but touch no node.
    _nodes = nullptr;
}

void AudioSystem::muteInstantly() {
    // The target must drop too, or the next update would start fading back towards the old one.
    _fadeTarget = 0;
    setVolume(0);
}

void AudioSystem::fadeOutDefault() {
    if (_volume > 0) fadeOut(1);
}

void AudioSystem::fadeInDefault() {
    if (_defaultVolume > 0) fadeIn(1);
}

// The speed is signed and in volume per second: from 1 to 0 in 2 seconds gives -0.5, so an update
// of 0.1 moves to 0.95.
void AudioSystem::fadeTo(double target, double seconds) {
    _fadeTarget = target;
    // A fade of no length lands on its target at the next update.
    _fadeSpeed = seconds > 0 ? (target - _volume) / seconds : (target - _volume) * 1e9;
}

// The fade target is left alone, so a volume written here without one is drawn back to it by later
// updates.
void AudioSystem::setVolume(double volume) {
    if (volume == _volume) return;
    _volume = volume;
    if (!_nodes) return;
    for (AudioNode& node : *_nodes)
        applyVolume(*node.audio);
}

// With the system at 0.5 and the component at 0.8 the channels get 0.4. The transform is kept on
// the Audio, and start uses it for new sounds.
void AudioSystem::applyVolume(Audio& audio) {
    audio.transform.volume = _volume * audio.currentVolume;
    for (const WrapperList* list : {&audio.playing, &audio.looping})
        for (const auto& w : *list)
            if (w && w->channel) w->channel->setSoundTransform(audio.transform);
}

void AudioSystem::update(double time) {
    if (_volume != _fadeTarget) {
        double next = _volume + time * _fadeSpeed;
        // Lands exactly on the target, also when a written volume left the fade pointing away.
        if ((_fadeSpeed <= 0 && next <= _fadeTarget) || (_fadeSpeed >= 0 && next >= _fadeTarget))
            next = _fadeTarget;
        setVolume(next);
    }
    if (!_nodes) return;
    for (AudioNode& node : *_nodes)
        updateNode(node);
}

// Finished channels go first and volume changes next, so sounds started below begin at the right
// level. Each queue is swapped into an empty buffer, so requests that arrive while it is worked
// through wait for the next update.
void AudioSystem::updateNode(AudioNode& node) {
    Audio& audio = *node.audio;

    // Finished channels: clean up and move each run on.
    _finished.swap(audio.toStopChannels);
    for (const auto& channel : _finished) {
        if (!channel) continue;
        if (auto wrapper = take(audio.playing, channel.get())) {
            wrapper->completion.disconnect();
            channel->stop();
            // The rest of the run is moved out before the wrapper returns to the pool. If the
            // system is silenced by now, that rest is dropped.
            if (!wrapper->sequence.empty()) playRun(audio, std::move(wrapper->sequence));
            SoundPool::dispose(wrapper);
        } else if (auto looped = take(audio.looping, channel.get())) {
            looped->completion.disconnect();
            channel->stop();
            SoundPool::dispose(looped);
        } else {
            // In neither list, for instance queued twice and already taken out above.
            channel->stop();
        }
    }
    _finished.clear();

    if (audio.volume != audio.currentVolume) {
        audio.currentVolume = audio.volume;
        applyVolume(audio);
    }

    _classes.swap(audio.toPlay);
    for (const auto& soundClass : _classes)
        playRun(audio, {soundClass});
    // Must be empty before the swap with toLoop, or these one-shots would land in that queue and
    // loop from the next update.
    _classes.clear();

    _runs.swap(audio.toPlaySequence);
    for (auto& run : _runs)
        playRun(audio, std::move(run));
    _runs.clear();

    _classes.swap(audio.toLoop);
    for (const auto& soundClass : _classes)
        startLoop(audio, soundClass);
    _classes.clear();
}

// Starts the first sound and leaves the rest on its wrapper: a, b, c plays a and keeps b, c, and
// when a finishes a new run of b, c begins.
void AudioSystem::playRun(Audio& audio, std::vector<std::string> run) {
    // Nothing would be heard: the request is dropped, not kept for later.
    if (run.empty() || silenced()) return;
    auto wrapper = start(audio, run.front(), 0);
    // A refused first sound drops the whole run.
    if (!wrapper) return;
    run.erase(run.begin());
    wrapper->sequence = std::move(run);
    audio.playing.push_back(std::move(wrapper));
}

// A class already looping on this Audio is not started again, so repeated requests do not stack.
void AudioSystem::startLoop(Audio& audio, const std::string& soundClass) {
    // Started even at volume 0, so ambience runs on silently until sound fades back in.
    for (const auto& w : audio.looping)
        if (w && w->soundClass == soundClass) return;
    if (auto wrapper = start(audio, soundClass, loopForever)) audio.looping.push_back(std::move(wrapper));
}

// The wrapper returned is in no list yet; the caller must add it, or its channel could not be
// found again.
std::shared_ptr<SoundWrapper> AudioSystem::start(Audio& audio, const std::string& soundClass, int loops) {
    auto wrapper = SoundPool::get(soundClass);
    wrapper->channel = wrapper->sound ? wrapper->sound->play(0, loops, audio.transform) : nullptr;
    // No mixer channel free: the sound is not heard and its wrapper goes straight back.
    if (!wrapper->channel || wrapper->channel->refused()) {
        SoundPool::dispose(wrapper);
        return nullptr;
    }
    Audio* owner = &audio;
    // The connection is cut wherever a wrapper is given back, so a reused wrapper does not report
    // to its former Audio.
    wrapper->completion = wrapper->channel->soundComplete.add(
        [owner](const std::shared_ptr<platform::SoundChannel>& channel) { owner->soundComplete(channel); });
    return wrapper;
}

void AudioSystem::stopAll(Audio& audio) {
    for (WrapperList* list : {&audio.playing, &audio.looping}) {
        for (auto& w : *list) {
            if (!w) continue;
            // Cut before the stop, so that stopping cannot call back into the Audio while its
            // lists are being walked.
            w->completion.disconnect();
            if (w->channel) w->channel->stop();
            SoundPool::dispose(w);
        }
        list->clear();
    }
    // Pending requests go as well, so nothing old starts if the Audio joins an engine again.
    audio.toPlay.clear();
    audio.toPlaySequence.clear();
    audio.toLoop.clear();
    audio.toStopChannels.clear();
}

}  // namespace lobwick::engine
