#pragma once

#include "platform/display/BitmapData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lobwick::platform {

// Decodes a downloaded PNG, JPEG or GIF (its first frame) into a transparent bitmap. Anything
// else, or a damaged file, is refused with its reason. A picture wider or higher than maxSide, or
// of more than maxPicturePixels, is refused from its header before any pixel buffer is made; a
// JPEG is scaled down while decoding (by eighths) when that brings it within both. Synchronous
// and free of shared state, so it may run on any thread.
struct DecodedPicture {
    std::shared_ptr<BitmapData> bitmap;
    std::string error;
};
DecodedPicture decodePicture(std::string_view bytes, int maxSide = 2048);

// 32 MiB of ARGB: the most any picture may decode to, whatever maxSide allows.
inline constexpr std::int64_t maxPicturePixels = std::int64_t{1} << 23;

}  // namespace lobwick::platform
