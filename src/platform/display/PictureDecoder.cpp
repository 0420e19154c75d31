#include "platform/display/PictureDecoder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow=local"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <cstdint>
#include <cstring>

namespace lobwick::platform {

namespace {

bool startsWith(std::string_view bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// Only the three formats a promotion or profile picture may come in, by their signatures.
bool knownFormat(std::string_view bytes) {
    return startsWith(bytes, "\x89PNG\r\n\x1a\n") || startsWith(bytes, "\xFF\xD8\xFF") ||
           startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a");
}

}  // namespace

DecodedPicture decodePicture(std::string_view bytes, int maxSide) {
    DecodedPicture out;
    if (!knownFormat(bytes)) {
        out.error = "not a PNG, JPEG or GIF picture";
        return out;
    }
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        out.error = "picture too large";
        return out;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The size is checked before decoding, so a small file cannot ask for a huge bitmap.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        out.error = std::string("damaged picture: ") + stbi_failure_reason();
        return out;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        out.error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " refused";
        return out;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        out.error = std::string("damaged picture: ") + stbi_failure_reason();
        return out;
    }
    auto bitmap = BitmapData::create(w, h, 0);
    unsigned char* dst = bitmap->data();
    const int stride = bitmap->stride();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * stride);
        const stbi_uc* src = pixels + static_cast<std::ptrdiff_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            // Cairo keeps premultiplied ARGB in native byte order.
            const unsigned a = src[4 * x + 3];
            const unsigned r = (src[4 * x] * a + 127) / 255;
            const unsigned g = (src[4 * x + 1] * a + 127) / 255;
            const unsigned b = (src[4 * x + 2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    stbi_image_free(pixels);
    bitmap->markDirty();
    out.bitmap = std::move(bitmap);
    return out;
}

}  // namespace lobwick::platform
