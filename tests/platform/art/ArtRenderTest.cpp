/*
 * Compares the project's SVG drawing with that of rsvg-convert, pixel by pixel. A fixture is
 * parsed, built into a display tree and drawn into a bitmap of the reference's size. Both pictures
 * are kept as PNG files, and the test limits the number of strongly differing pixels as well as
 * the mean difference.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/art/SvgParser.h"
#include "platform/display/BitmapData.h"

namespace fs = std::filesystem;
using namespace lobwick::platform;

namespace {

// Taken from the path of this source at compile time, so the source tree must still be there when
// the test runs.
const fs::path kFixtures = fs::path(__FILE__).parent_path() / "fixtures";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Premultiplied channel, so fully transparent pixels compare equal whatever colour they carry.
int premul(std::uint32_t argb, int shift) {
    // Alpha is returned as it is, and a colour is scaled by it: 255 at alpha 128 gives 128, and at
    // alpha 0 it gives 0.
    const int a = static_cast<int>(argb >> 24);
    return shift == 24 ? a : static_cast<int>((argb >> shift) & 0xFF) * a / 255;
}

}  // namespace

// Our loader and display tree draw the fixtures as librsvg does, within antialiasing noise.
TEST(ArtRender, SubsetRendersLikeTheReferenceRenderer) {
    ASSERT_EQ(std::system("command -v rsvg-convert >/dev/null 2>&1"), 0)
        << "rsvg-convert is missing: run deps/setup.sh --tests";
    const fs::path out = fs::path(LOBWICK_BINARY_DIR) / "test-output" / "art-render";
    fs::create_directories(out);
    for (const char* name : {"shapes", "paths", "gradients", "strokes", "transforms", "uses"}) {
        SCOPED_TRACE(name);
        const fs::path svg = kFixtures / (std::string(name) + ".svg");
        auto parsed = SvgParser::parse(readFile(svg));
        ASSERT_TRUE(parsed.ok()) << parsed.errors.front();

        const fs::path refPng = out / (std::string(name) + "-reference.png");
        // The single quotes let paths contain spaces, but a path must not contain a single quote
        // itself.
        const std::string cmd = "rsvg-convert '" + svg.string() + "' -o '" + refPng.string() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        auto ref = BitmapData::decodePng(refPng.string());
        ASSERT_NE(ref, nullptr);

        auto obj = ArtLibrary::build(parsed.root);
        BitmapData ours(ref->width(), ref->height());
        ours.draw(*obj);
        // Saved before the comparison, so the picture is there to look at when a limit is
        // exceeded.
        ours.encodePng((out / (std::string(name) + "-ours.png")).string());

        long bad = 0;
        double total = 0;
        const long pixels = static_cast<long>(ref->width()) * ref->height();
        for (int y = 0; y < ref->height(); ++y)
            for (int x = 0; x < ref->width(); ++x) {
                const std::uint32_t a = ours.getPixel32(x, y), b = ref->getPixel32(x, y);
                int worst = 0;
                for (int shift : {0, 8, 16, 24}) {
                    const int d = std::abs(premul(a, shift) - premul(b, shift));
                    // A pixel is judged by its worst channel and counted once, while the total
                    // sums all four channels, hence the division by 4 below.
                    worst = std::max(worst, d);
                    total += d;
                }
                if (worst > 40) ++bad;
            }
        const double mean = total / (4.0 * pixels);
        // Integer division sets the limit: 10000 pixels allow at most 9 bad ones, and an image
        // under 1000 pixels could not pass.
        EXPECT_LT(bad, pixels / 1000) << "pixels far off; see " << out;
        EXPECT_LT(mean, 0.3) << "mean channel difference; see " << out;
    }
}
