#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "engine/components/match/OverlayText.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The umpire. Its voice is optional, so Audio is no field: an umpire without one still shows texts.
struct OverlayTextNode : platform::ecs::Node<OverlayTextNode> {
    OverlayText* overlay = nullptr;
    Display* display = nullptr;
    Pause* pause = nullptr;

    // The entity's Audio or none, asked once for the life of the node.
    Audio* audio() {
        if (!_audioLooked) {
            _audio = entity ? entity->get<Audio>() : nullptr;
            _audioLooked = true;
        }
        return _audio;
    }

    static constexpr auto fields =
        platform::ecs::fields(&OverlayTextNode::overlay, &OverlayTextNode::display, &OverlayTextNode::pause);

  private:
    Audio* _audio = nullptr;
    bool _audioLooked = false;
};

}  // namespace lobwick::engine
