#include "platform/display/PictureDecoder.h"
#include "support/display/PictureBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gif_lib.h>

namespace lobwick::platform {
namespace {

using lobwick::test::blankPng;
using lobwick::test::gifOf;
using lobwick::test::jpegOf;
using lobwick::test::pngOf;

// The premultiplied ARGB word the surface holds, as Cairo reads it.
std::uint32_t rawPixel(const BitmapData& b, int x, int y) {
    std::uint32_t p = 0;
    std::memcpy(&p, b.data() + static_cast<std::ptrdiff_t>(y) * b.stride() + x * 4, 4);
    return p;
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        if (ca - cb > tolerance || cb - ca > tolerance) return false;
    }
    return true;
}

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// Index (x + 2y) mod 3 on a w x h frame at (left, top) of a larger screen: 0 red, 1 green, 2 the
// transparent one; interlaced rows are written in their four passes, as the format stores them.
std::string patternGif(int screenW, int screenH, int left, int top, int w, int h, bool interlaced) {
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(
        &out,
        [](GifFileType* g, const GifByteType* data, int n) {
            static_cast<std::string*>(g->UserData)->append(reinterpret_cast<const char*>(data), n);
            return n;
        },
        &error);
    GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, screenW, screenH, 2, 0, map);
    GraphicsControlBlock control{};
    control.TransparentColor = 2;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    EGifPutImageDesc(gif, left, top, w, h, interlaced, nullptr);
    std::vector<int> order;
    if (interlaced) {
        for (int y = 0; y < h; y += 8)
            order.push_back(y);
        for (int y = 4; y < h; y += 8)
            order.push_back(y);
        for (int y = 2; y < h; y += 4)
            order.push_back(y);
        for (int y = 1; y < h; y += 2)
            order.push_back(y);
    } else {
        for (int y = 0; y < h; ++y)
            order.push_back(y);
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(w));
    for (int y : order) {
        for (int x = 0; x < w; ++x)
            line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>((x + 2 * y) % 3);
        EGifPutLine(gif, line.data(), w);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

// Each format decodes to its pixels as premultiplied ARGB; JPEG within its loss.
TEST(PictureDecoderTest, EachFormatDecodesToItsPixels) {
    struct Case {
        const char* name;
        std::string file;
        std::uint32_t premultiplied;
        int tolerance;
    };
    const Case cases[] = {
        {"png", pngOf(9, 6, 0xFF3366CC), 0xFF3366CC, 0},
        {"png half transparent", pngOf(9, 6, 0x80FF8000), 0x80804000, 1},
        {"jpeg", jpegOf(9, 6, 0xFF3366CC), 0xFF3366CC, 4},
        {"progressive jpeg", jpegOf(9, 6, 0xFF20CC40, true), 0xFF20CC40, 4},
        {"gif", gifOf(9, 6, 0xFF2020CC), 0xFF2020CC, 0},
    };
    for (const auto& c : cases) {
        const DecodedPicture decoded = decodePicture(c.file);
        ASSERT_TRUE(decoded.bitmap) << c.name << ": " << decoded.error;
        EXPECT_EQ(decoded.bitmap->width(), 9) << c.name;
        EXPECT_EQ(decoded.bitmap->height(), 6) << c.name;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{8, 5}, std::pair{4, 3}})
            EXPECT_TRUE(near(rawPixel(*decoded.bitmap, x, y), c.premultiplied, c.tolerance))
                << c.name << " at " << x << "," << y << ": " << std::hex << rawPixel(*decoded.bitmap, x, y);
    }
}

// A GIF's first frame lands at its place on the screen, rows of an interlaced one in their order,
// its transparent index and the uncovered screen left transparent.
TEST(PictureDecoderTest, GifFrameAtItsPlaceWithItsTransparency) {
    for (bool interlaced : {false, true}) {
        const DecodedPicture decoded = decodePicture(patternGif(8, 14, 2, 1, 5, 11, interlaced));
        ASSERT_TRUE(decoded.bitmap) << decoded.error;
        ASSERT_EQ(decoded.bitmap->width(), 8);
        ASSERT_EQ(decoded.bitmap->height(), 14);
        const std::uint32_t colour[] = {0xFFFF0000, 0xFF00FF00, 0};
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= 2 && x < 7 && y >= 1 && y < 12;
                const std::uint32_t want = inside ? colour[((x - 2) + 2 * (y - 1)) % 3] : 0;
                EXPECT_EQ(decoded.bitmap->getPixel32(x, y), want)
                    << (interlaced ? "interlaced" : "plain") << " at " << x << "," << y;
            }
        }
    }
}

// Inputs that broke the previous decoder: a Huffman table cut off inside its size, and a
// progressive frame whose scan uses tables never defined. Both refused, with a reason.
TEST(PictureDecoderTest, HostileJpegsAreRefused) {
    std::string quantisation = bytes({0xFF, 0xDB, 0x00, 0x43, 0x00}) + std::string(64, '\x01');
    const std::string cases[] = {
        bytes({0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x17, 0x10, 0xFF, 0x17}),
        bytes({0xFF, 0xD8}) + quantisation +
            bytes({0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01, 0x01, 0x11, 0x00,  // SOF2
                   0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00,                    // DC scan
                   0x12, 0x34, 0x56, 0x78, 0x9A, 0xFF, 0xD9}),
    };
    for (const auto& file : cases) {
        const DecodedPicture decoded = decodePicture(file);
        EXPECT_FALSE(decoded.bitmap) << file.size() << " bytes";
        EXPECT_FALSE(decoded.error.empty()) << file.size() << " bytes";
    }
}

// A file cut anywhere short of its pixels is refused, not shown half painted.
TEST(PictureDecoderTest, TruncatedFilesAreRefused) {
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"png", pngOf(40, 30, 0xFF3366CC)},
        {"jpeg", jpegOf(40, 30, 0xFF3366CC)},
        {"progressive jpeg", jpegOf(40, 30, 0xFF3366CC, true)},
        {"gif", gifOf(40, 30, 0xFF3366CC)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(decodePicture(c.file).bitmap) << c.name;
        for (std::size_t keep : {std::size_t{12}, std::size_t{30}, c.file.size() / 2, c.file.size() - 20}) {
            const DecodedPicture decoded = decodePicture(c.file.substr(0, keep));
            EXPECT_FALSE(decoded.bitmap) << c.name << " cut to " << keep << " of " << c.file.size();
            EXPECT_FALSE(decoded.error.empty()) << c.name << " cut to " << keep;
        }
    }
}

// Oversized pictures are refused from their headers: fast, whatever the file's own size.
TEST(PictureDecoderTest, OversizedPicturesAreRefusedFromTheirHeaders) {
    std::string hugeJpeg = jpegOf(16, 16, 0xFF808080);
    const auto sof = hugeJpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    hugeJpeg.replace(sof + 5, 4, bytes({0x4E, 0x20, 0x4E, 0x20}));  // 20000 x 20000
    std::string hugeGif = gifOf(4, 4, 0xFF808080);
    hugeGif.replace(6, 4, bytes({0x88, 0x13, 0x88, 0x13}));  // a 5000 x 5000 screen
    struct Case {
        const char* name;
        std::string file;
        int maxSide;
    };
    const std::string png4096 = blankPng(4096);
    EXPECT_LT(png4096.size(), 4000u);
    const Case cases[] = {
        {"png past the side", png4096, 2320},
        {"png past the area", png4096, 4096},
        {"png past a small side", pngOf(50, 20, 0xFF000000), 40},
        {"jpeg", hugeJpeg, 16384},
        {"gif screen", hugeGif, 16384},
        {"gif frame", patternGif(4, 4, 0, 0, 3000, 3, false), 2048},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const DecodedPicture decoded = decodePicture(c.file, c.maxSide);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(decoded.bitmap) << c.name;
        EXPECT_NE(decoded.error.find("refused"), std::string::npos) << c.name << ": " << decoded.error;
        EXPECT_LT(took, std::chrono::milliseconds(50)) << c.name;
    }
    // Just under the caps it decodes.
    const DecodedPicture fits = decodePicture(blankPng(2048), 2048);
    ASSERT_TRUE(fits.bitmap) << fits.error;
    EXPECT_EQ(fits.bitmap->getPixel32(2047, 2047), 0xFF000000u);
}

// A JPEG larger than the caps is decoded at the largest eighth of its size that fits them.
TEST(PictureDecoderTest, BigJpegIsScaledDownWhileDecoding) {
    const std::string file = jpegOf(4096, 2560, 0xFF3366CC);
    struct Case {
        int maxSide;
        int w, h;  // 0: refused
    };
    const Case cases[] = {
        {4096, 3584, 2240},  // 7/8: the area cap, not the side, decides
        {1160, 1024, 640},   // 2/8
        {600, 512, 320},     // 1/8
        {500, 0, 0},         // even 1/8 is too big
    };
    for (const auto& c : cases) {
        const DecodedPicture decoded = decodePicture(file, c.maxSide);
        if (c.w == 0) {
            EXPECT_FALSE(decoded.bitmap) << c.maxSide;
            EXPECT_FALSE(decoded.error.empty()) << c.maxSide;
            continue;
        }
        ASSERT_TRUE(decoded.bitmap) << c.maxSide << ": " << decoded.error;
        EXPECT_EQ(decoded.bitmap->width(), c.w) << c.maxSide;
        EXPECT_EQ(decoded.bitmap->height(), c.h) << c.maxSide;
        EXPECT_TRUE(near(rawPixel(*decoded.bitmap, c.w / 2, c.h / 2), 0xFF3366CC, 4)) << c.maxSide;
    }
}

}  // namespace
}  // namespace lobwick::platform
