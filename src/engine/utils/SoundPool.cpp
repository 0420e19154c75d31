/*
 * Lends out sound wrappers and takes them back, keeping idle sounds and idle wrappers in separate
 * stores. A wrapper is therefore not tied to one sound class: get pairs any idle wrapper with a
 * sound of the class asked for, and dispose splits the two again.
 */
#include "engine/utils/SoundPool.h"

#include <map>
#include <vector>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundLibrary.h"

namespace lobwick::engine {

namespace {
struct Idle {
    std::map<std::string, std::vector<std::shared_ptr<platform::Sound>>, std::less<>> sounds;
    std::vector<std::shared_ptr<SoundWrapper>> wrappers;
};
// Built on the first call and shared by all the functions below.
Idle& idle() {
    static Idle pool;
    return pool;
}
}  // namespace

std::shared_ptr<SoundWrapper> SoundPool::get(const std::string& soundClass) {
    Idle& pool = idle();
    std::shared_ptr<SoundWrapper> wrapper;
    if (!pool.wrappers.empty()) {
        wrapper = std::move(pool.wrappers.back());
        pool.wrappers.pop_back();
    } else {
        wrapper = std::make_shared<SoundWrapper>();
    }
    wrapper->soundClass = soundClass;
    auto& sounds = pool.sounds[soundClass];
    if (!sounds.empty()) {
        wrapper->sound = std::move(sounds.back());
        sounds.pop_back();
    } else {
        wrapper->sound = platform::SoundLibrary::shared().create(soundClass);
    }
    return wrapper;
}

void SoundPool::dispose(const std::shared_ptr<SoundWrapper>& wrapper) {
    if (!wrapper) return;
    Idle& pool = idle();
    // Cut before the wrapper goes idle, so its next user does not inherit the old completion
    // listener.
    wrapper->completion.disconnect();
    wrapper->channel.reset();
    // The class name is the key here, so it is cleared only after the sound is stored.
    if (wrapper->sound) pool.sounds[wrapper->soundClass].push_back(std::move(wrapper->sound));
    wrapper->sound.reset();
    wrapper->soundClass.clear();
    wrapper->sequence.clear();
    pool.wrappers.push_back(wrapper);
}

void SoundPool::empty() {
    Idle& pool = idle();
    pool.sounds.clear();
    pool.wrappers.clear();
}

std::size_t SoundPool::idleWrappers() {
    return idle().wrappers.size();
}

std::size_t SoundPool::idleSounds(const std::string& soundClass) {
    auto& sounds = idle().sounds;
    // find, unlike [], adds no empty entry for a class that was never used.
    auto it = sounds.find(soundClass);
    return it == sounds.end() ? 0 : it->second.size();
}

}  // namespace lobwick::engine
