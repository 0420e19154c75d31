#include "engine/display/getColourTransform.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace lobwick::engine {

const platform::ColorTransform& getColourTransform(std::uint32_t colour) {
    // Node-based map: references to stored transforms stay valid as it grows. A match fills in one
    // player's colours while the other player's clips are being dressed on the bake workers, so
    // lookups share a lock and the rare insert takes it alone.
    static std::unordered_map<std::uint32_t, platform::ColorTransform> table;
    static std::shared_mutex lock;
    {
        std::shared_lock read(lock);
        if (auto it = table.find(colour); it != table.end()) return it->second;
    }
    platform::ColorTransform ct;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 0;
    ct.alphaMultiplier = 1;
    ct.redOffset = (colour >> 16) & 0xFF;
    ct.greenOffset = (colour >> 8) & 0xFF;
    ct.blueOffset = colour & 0xFF;
    ct.alphaOffset = 0;
    std::unique_lock write(lock);
    return table.emplace(colour, ct).first->second;
}

}  // namespace lobwick::engine
