#pragma once

#include <optional>
#include <string_view>

#include "engine/display/BakeCache.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "platform/display/Matrix.h"

namespace lobwick::engine {

// The keys of the two bakes a match start caches: everything that changes their pixels. Nothing
// when the art class has no file (its placeholder is not worth keeping). Safe on any thread.

// A player clip: the art, the dress the bake puts on it, the mirror of a left-hander, its scale
// and frame rate.
std::optional<BakeCache::Key> clipCacheKey(std::string_view className, const PlayerConfig& player,
                                           const Racquet& racquet, double scale, double frameRate);

// A court picture: the art, the picture's size and the matrix it is drawn through.
std::optional<BakeCache::Key> courtCacheKey(std::string_view className, int width, int height,
                                            const platform::Matrix& m);

}  // namespace lobwick::engine
