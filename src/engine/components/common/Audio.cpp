/*
 * Collects sound requests in queues and answers whether a sound is already running. Nothing is
 * played or stopped here; the calls only append to the lists.
 */
#include "engine/components/common/Audio.h"

#include <algorithm>

namespace lobwick::engine {

namespace {
bool queued(const std::vector<std::string>& queue, const std::string& soundClass) {
    return std::find(queue.begin(), queue.end(), soundClass) != queue.end();
}
// Empty entries in the list are skipped, not dereferenced.
bool holds(const std::vector<std::shared_ptr<SoundWrapper>>& list, const std::string& soundClass) {
    return std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<SoundWrapper>& w) {
        return w && w->soundClass == soundClass;
    });
}
}  // namespace

void Audio::play(const std::string& soundClass) {
    // Two calls with the same class before the queue is emptied leave one entry.
    if (!queued(toPlay, soundClass)) toPlay.push_back(soundClass);
}

void Audio::playSequence(std::vector<std::string> soundClasses) {
    toPlaySequence.push_back(std::move(soundClasses));
}

void Audio::loop(const std::string& soundClass) {
    if (!queued(toLoop, soundClass)) toLoop.push_back(soundClass);
}

void Audio::soundComplete(std::shared_ptr<platform::SoundChannel> channel) {
    toStopChannels.push_back(std::move(channel));
}

bool Audio::isPlaying(const std::string& soundClass) const {
    // Requests still waiting in toPlay, toPlaySequence or toLoop do not count as playing.
    return holds(looping, soundClass) || holds(playing, soundClass);
}

}  // namespace lobwick::engine
