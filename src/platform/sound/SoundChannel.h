#pragma once

#include <memory>
#include <string>

#include "platform/signals/Signal.h"
#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundTransform.h"

namespace lobwick::platform {

class SoundSystem;

// One playing of a sound. Made by Sound::play; kept alive by the sound system while it plays,
// so a caller may drop it and still hear the sound out.
class SoundChannel : public std::enable_shared_from_this<SoundChannel> {
    struct Key {
        explicit Key() = default;
    };

  public:
    SoundChannel(Key, std::string className, double lengthMs, double startMs, int plays,
                 SoundTransform transform, double startedAt);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    const std::string& className() const { return _className; }
    // Milliseconds into the sound of the pass now playing; where it stood once stopped or done.
    double position() const;
    bool isPlaying() const { return _state == State::Playing; }
    // The backend had no voice for it (every mixer channel busy): nothing is heard. It still
    // completes at the next drain like a silent channel.
    bool refused() const { return _refused; }
    // The backend's id of this playing (to inspect a backend).
    VoiceId voice() const { return _voice; }

    const SoundTransform& soundTransform() const { return _transform; }
    // Takes effect at once on a playing channel.
    void setSoundTransform(const SoundTransform& transform);
    // Silences the channel; it sends no soundComplete afterwards. Does nothing once ended.
    void stop();

    // Sent on the main loop, never on the audio thread, once the last pass has ended by itself.
    Signal<const std::shared_ptr<SoundChannel>&> soundComplete;

  private:
    friend class SoundSystem;
    enum class State { Playing, Stopped, Completed };

    double positionAt(double now) const;

    std::string _className;
    double _lengthMs;
    double _startMs;
    int _plays;
    SoundTransform _transform;
    double _startedAt;
    VoiceId _voice = 0;
    State _state = State::Playing;
    double _endPosition = 0;
    bool _refused = false;
};

}  // namespace lobwick::platform
