#pragma once

#include <memory>
#include <string>

#include "platform/sound/SoundAsset.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundTransform.h"

namespace lobwick::platform {

// A sound of the library, made by SoundLibrary::create. Cheap to make and to keep: the sound
// data is shared by every sound of a class.
class Sound {
  public:
    explicit Sound(std::shared_ptr<const SoundAsset> asset);

    const std::string& className() const { return _asset->className; }
    // Milliseconds; 0 for a class that has no file.
    double length() const { return _asset->lengthMs; }
    bool missing() const { return _asset->missing(); }

    // Plays from `startTime` milliseconds to the end, `loops` times over (0 and 1 both play once;
    // each repeat starts again at `startTime`). Always gives a channel: one of a missing class is
    // silent and completes at the next drain of the main loop.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       const SoundTransform& transform = {});

  private:
    std::shared_ptr<const SoundAsset> _asset;
};

}  // namespace lobwick::platform
