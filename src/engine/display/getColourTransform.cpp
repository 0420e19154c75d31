#include "engine/display/getColourTransform.h"

#include <unordered_map>

namespace lobwick::engine {

const platform::ColorTransform& getColourTransform(std::uint32_t colour) {
    // Node-based map: references to stored transforms stay valid as it grows.
    static std::unordered_map<std::uint32_t, platform::ColorTransform> table;
    auto it = table.find(colour);
    if (it == table.end()) {
        platform::ColorTransform ct;
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 0;
        ct.alphaMultiplier = 1;
        ct.redOffset = (colour >> 16) & 0xFF;
        ct.greenOffset = (colour >> 8) & 0xFF;
        ct.blueOffset = colour & 0xFF;
        ct.alphaOffset = 0;
        it = table.emplace(colour, ct).first;
    }
    return it->second;
}

}  // namespace lobwick::engine
