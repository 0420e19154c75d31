#pragma once

#include "platform/ecs/EngineCodec.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lobwick::engine {
class Tennis;
}

namespace lobwick::data {

// The codec of the saved match: every engine type by reflection, the game's own codecs for the
// components whose state lives in pictures or in references between entities, and player
// profiles, venues and the match configuration left out (a restore takes them from the rebuilt
// configuration). Its registrations never change after construction.
//
// A saved world also carries "version", the format it was written in (absent: 1, from before
// versions), and "random", where the world's random sequence stood ({"seed", "draws"}, or null
// when it was not recorded). Older versions are upgraded step by step when read; a newer one is a
// fault.
class EngineStateCodec : public platform::ecs::EngineCodec {
  public:
    // 2 added the random state.
    static constexpr int formatVersion = 2;
    // More draws than a match makes; a state beyond it is refused rather than replayed.
    static constexpr std::uint64_t maxDraws = 100'000'000;

    EngineStateCodec();

    // The saved world: its engine, its random state and the format version.
    std::string writeWorld(engine::Tennis& world);
    // The text brought up to formatVersion; null when it is no JSON object or of a version no step
    // leads from (see fault).
    static nlohmann::json upgraded(std::string_view text);

    // Why a stored text cannot be a saved match world, empty when it can: not a JSON object, a
    // format version that is not a whole number from 1 to formatVersion, a random state that is
    // not two whole numbers (draws up to maxDraws), no entity or component arrays, a component
    // without a unique whole id or of a type this codec does not know, an entity without a name
    // or listing an id that is not there, or no match, player, opponent, ball or scoreboard entity.
    std::string fault(std::string_view text) const;
    // Checks the text, then reads it over the engine; false, with the engine untouched, when the
    // text has a fault.
    bool readOverChecked(std::string_view text, platform::ecs::Engine& engine);
    // The same over a whole world, whose random source then carries on from the saved state (a
    // state without one leaves the source as the world was built).
    bool readWorldChecked(std::string_view text, engine::Tennis& world);

  private:
    // The last text's length: the next one, about as long, is written without regrowing.
    std::size_t _lastLength = 0;
};

}  // namespace lobwick::data
