#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/vo/SoundWrapper.h"
#include "platform/sound/SoundTransform.h"

namespace lobwick::platform {
class SoundChannel;
}

namespace lobwick::engine {

// The sounds an entity asks for; the audio system plays them at its next update.
struct Audio {
    double volume = 1;
    double currentVolume = 1;
    std::vector<std::string> toPlay;
    std::vector<std::vector<std::string>> toPlaySequence;
    std::vector<std::string> toLoop;
    std::vector<std::shared_ptr<platform::SoundChannel>> toStopChannels;
    platform::SoundTransform transform;
    std::vector<std::shared_ptr<SoundWrapper>> playing;
    std::vector<std::shared_ptr<SoundWrapper>> looping;

    // At most once per sound class until the queue is emptied.
    void play(const std::string& soundClass);
    // Every call queues its run.
    void playSequence(std::vector<std::string> soundClasses);
    void playSequence(std::initializer_list<std::string> soundClasses) {
        playSequence(std::vector<std::string>(soundClasses));
    }
    void loop(const std::string& soundClass);
    void soundComplete(std::shared_ptr<platform::SoundChannel> channel);
    bool isPlaying(const std::string& soundClass) const;
};

}  // namespace lobwick::engine
