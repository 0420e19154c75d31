#pragma once

#include "platform/ecs/EngineCodec.h"

#include <string>
#include <string_view>

namespace lobwick::data {

// The codec of the saved match: every engine type by reflection, the game's own codecs for the
// components whose state lives in pictures or in references between entities, and player
// profiles, venues and the match configuration left out (a restore takes them from the rebuilt
// configuration). Its registrations never change after construction.
class EngineStateCodec : public platform::ecs::EngineCodec {
  public:
    EngineStateCodec();

    // Why a stored text cannot be a saved match world, empty when it can: not a JSON object, no
    // entity or component arrays, a component without a unique whole id or of a type this codec
    // does not know, an entity without a name or listing an id that is not there, or no match,
    // player, opponent, ball or scoreboard entity.
    std::string fault(std::string_view text) const;
    // Checks the text, then reads it over the engine; false, with the engine untouched, when the
    // text has a fault.
    bool readOverChecked(std::string_view text, platform::ecs::Engine& engine);
};

}  // namespace lobwick::data
