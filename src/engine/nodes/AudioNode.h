#pragma once

#include "engine/components/common/Audio.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// Entities whose sounds the audio system plays.
struct AudioNode : platform::ecs::Node<AudioNode> {
    Audio* audio = nullptr;

    static constexpr auto fields = platform::ecs::fields(&AudioNode::audio);
};

}  // namespace lobwick::engine
