#pragma once

#include "platform/display/BitmapData.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lobwick::platform {

// Decodes a downloaded PNG, JPEG or GIF (its first frame) into a transparent bitmap. Anything
// else, a damaged file or one larger than maxSide on a side is refused with its reason.
struct DecodedPicture {
    std::shared_ptr<BitmapData> bitmap;
    std::string error;
};
DecodedPicture decodePicture(std::string_view bytes, int maxSide = 4096);

}  // namespace lobwick::platform
