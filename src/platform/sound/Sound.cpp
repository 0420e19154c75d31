/*
 * Passes each play on to the one SoundSystem; a null asset becomes an empty one, so the accessors
 * can dereference _asset unchecked.
 */
#include "platform/sound/Sound.h"

#include "platform/sound/SoundSystem.h"

namespace lobwick::platform {

Sound::Sound(std::shared_ptr<const SoundAsset> asset) : _asset(std::move(asset)) {
    if (!_asset) _asset = std::make_shared<const SoundAsset>();
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, const SoundTransform& transform) {
    return SoundSystem::instance().play(*_asset, startTime, loops, transform);
}

}  // namespace lobwick::platform
