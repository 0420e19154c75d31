#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/AudioNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/signals/Signal.h"

namespace lobwick::engine {

struct SoundWrapper;

// Carries out the sound requests every entity queued on its Audio, once a tick, under one master
// volume with linear fades in match time. Systems never touch channels; sound objects and their
// wrappers are recycled through SoundPool. Channel completions reach the Audio component on the
// main thread between ticks and are cleaned up (and a sequence moved on) at the next update.
class AudioSystem : public platform::ecs::System {
  public:
    // The loop count of a looping sound: it does not end within a match.
    static constexpr int loopForever = 2147483647;

    // Master volume, fade target and default volume all start at `initialVolume`.
    explicit AudioSystem(double initialVolume);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // Silent at once, every channel in the same call, and no fade left running.
    void muteInstantly();
    void fadeOutDefault();
    // Only while sound is switched on.
    void fadeInDefault();
    // Sound switched off or on: decides later fade-ins; the master volume is left alone.
    void mute() { _defaultVolume = 0; }
    void unMute() { _defaultVolume = 1; }
    void fadeIn(double seconds) { fadeTo(1, seconds); }
    void fadeOut(double seconds) { fadeTo(0, seconds); }
    // Replaces any fade in progress.
    void fadeTo(double target, double seconds);

    double volume() const { return _volume; }
    // A different value reaches every channel at once.
    void setVolume(double volume);
    double fadeTarget() const { return _fadeTarget; }
    double fadeSpeed() const { return _fadeSpeed; }
    double defaultVolume() const { return _defaultVolume; }

  private:
    using WrapperList = std::vector<std::shared_ptr<SoundWrapper>>;

    bool silenced() const { return _volume == 0 && _fadeTarget == 0; }
    void updateNode(AudioNode& node);
    void applyVolume(Audio& audio);
    // Plays the first class of `run` once, keeping the rest to follow it.
    void playRun(Audio& audio, std::vector<std::string> run);
    void startLoop(Audio& audio, const std::string& soundClass);
    std::shared_ptr<SoundWrapper> start(Audio& audio, const std::string& soundClass, int loops);
    void stopAll(Audio& audio);

    double _volume;
    double _fadeTarget;
    double _fadeSpeed = 1;
    double _defaultVolume;
    platform::ecs::NodeList<AudioNode>* _nodes = nullptr;
    platform::ScopedConnection _added;
    platform::ScopedConnection _removed;
    // Scratch lists reused every tick.
    std::vector<std::string> _classes;
    std::vector<std::vector<std::string>> _runs;
    std::vector<std::shared_ptr<platform::SoundChannel>> _finished;
};

}  // namespace lobwick::engine
