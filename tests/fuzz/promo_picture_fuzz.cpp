// A promotion's picture as it comes from the network: any bytes through the decoder the
// downloader uses, at the size limit a promotion picture gets. Seeds: small PNG, JPEG (baseline
// and progressive) and GIF files, and two JPEGs that once broke the decoder (a Huffman table
// whose size check overflowed, and a progressive scan with no table defined).
#include "platform/display/PictureDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto picture = lobwick::platform::decodePicture(bytes, 1160);
    // A refused picture always says why; a decoded one has pixels within the limit.
    if (!picture.bitmap && picture.error.empty()) __builtin_trap();
    if (picture.bitmap && (picture.bitmap->width() > 1160 || picture.bitmap->height() > 1160))
        __builtin_trap();
    return 0;
}
