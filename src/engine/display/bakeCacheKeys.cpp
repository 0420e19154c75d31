/*
 * Builds the lookup keys for baked clips and courts, adding each input in a fixed order after a
 * name for the kind of bake. An input that newly affects the pixels has to be added here too, or a
 * bake made without it could be taken for the right one.
 */
#include "engine/display/bakeCacheKeys.h"

namespace lobwick::engine {

std::optional<BakeCache::Key> clipCacheKey(std::string_view className, const PlayerConfig& p,
                                           const Racquet& r, double scale, double frameRate) {
    BakeCache::Key key("player clip");
    if (!key.addArt(className)) return std::nullopt;
    key.add(std::uint64_t{p.female}).add(std::uint64_t{p.leftHanded});
    key.add(p.hairStyle).add(p.headGear);
    for (std::uint32_t c : {p.hatColour, p.hairColour, p.skinColour, p.kitColour, p.kitSecondaryColour,
                            r.highlightColour, r.lowlightColour})
        key.add(std::uint64_t{c});
    key.add(scale).add(frameRate);
    return key;
}

std::optional<BakeCache::Key> courtCacheKey(std::string_view className, int width, int height,
                                            const platform::Matrix& m) {
    BakeCache::Key key("court");
    if (!key.addArt(className)) return std::nullopt;
    key.add(static_cast<std::uint64_t>(width)).add(static_cast<std::uint64_t>(height));
    // All six terms count: a court shifted by half a pixel is drawn differently.
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        key.add(v);
    return key;
}

}  // namespace lobwick::engine
