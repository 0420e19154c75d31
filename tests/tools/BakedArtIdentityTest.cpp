// What a match bakes from the generated art, pinned by hashes: every player clip (both sexes at
// both ends, right- and left-handed, one- and two-handed, both celebration levels) and the four
// court pictures of one venue. A change to the art's files, the loader or the bakers that is meant
// to draw the same must keep every hash; one that is meant to change a picture updates its line
// (run with LOBWICK_UPDATE_BAKED_HASHES=1, then review the diff of the fixture) and bumps
// BakeCache::rendererVersion, so that no cached picture of the old bakers is read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/CourtBackgroundCreator.h"
#include "engine/display/AnimationCreator.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"

using namespace lobwick::engine;
using lobwick::platform::BitmapData;

namespace {

const std::filesystem::path kHashFile = std::filesystem::path(LOBWICK_TEST_FIXTURES) / "baked-art-hashes.txt";

class Fnv {
  public:
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            _h ^= b[i];
            _h *= 1099511628211ull;
        }
    }
    template <class T>
    void value(T v) {
        bytes(&v, sizeof v);
    }
    void picture(const BitmapData& d) {
        value(d.width());
        value(d.height());
        const unsigned char* px = d.data();
        for (int y = 0; y < d.height(); ++y)
            bytes(px + static_cast<std::ptrdiff_t>(y) * d.stride(), static_cast<std::size_t>(d.width()) * 4);
    }
    std::string hex() const {
        char out[17];
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(_h));
        return out;
    }

  private:
    std::uint64_t _h = 14695981039346656037ull;
};

// A frame's picture as such, whether it is kept whole or trimmed.
const void* pictureId(const BitmapFrame& f) {
    return f.bitmapData ? static_cast<const void*>(f.bitmapData.get()) : f.trimmed.get();
}

// Frames, times, offsets, which frames share a picture, and every pixel drawn: a trimmed frame is
// hashed as the picture it unpacks to.
std::string hashOf(const BitmapFrames& frames) {
    Fnv h;
    h.value(frames.frames.size());
    h.value(frames.duration);
    for (std::size_t i = 0; i < frames.frames.size(); ++i) {
        const BitmapFrame& f = frames.frames[i];
        h.value(f.time);
        h.value(f.offsetX);
        h.value(f.offsetY);
        std::size_t first = i;
        for (std::size_t j = 0; j < i; ++j)
            if (pictureId(frames.frames[j]) == pictureId(f)) {
                first = j;
                break;
            }
        h.value(first);
        if (first == i) h.picture(*f.picture());
    }
    return h.hex();
}

std::string hashOf(const BitmapData& d) {
    Fnv h;
    h.picture(d);
    return h.hex();
}

struct Bake {
    const char* name;
    bool female;
    int end;
    bool leftHanded;
    bool twoHanded;
    int celebration;
    const char* hair;
    const char* hat;
};

// Every clip class appears at least once: the two-handed, level-2 bakes pick the other backhand
// preparation and the major celebrations.
const Bake kBakes[] = {
    {"maleNearRight", false, -1, false, false, 1, "mullet", "cap"},
    {"maleNearLeft", false, -1, true, true, 2, "spiky", "none"},
    {"maleFarRight", false, 1, false, false, 1, "curly", "visor"},
    {"maleFarLeft", false, 1, true, true, 2, "mullet", "band"},
    {"femaleNearRight", true, -1, false, false, 1, "ponytail", "visor"},
    {"femaleNearLeft", true, -1, true, true, 2, "bun", "cap"},
    {"femaleFarRight", true, 1, false, false, 1, "plait", "none"},
    {"femaleFarLeft", true, 1, true, true, 2, "big", "band"},
};

PlayerConfig playerOf(const Bake& b) {
    PlayerConfig p;
    p.female = b.female;
    p.leftHanded = b.leftHanded;
    p.twoHandedBackhand = b.twoHanded;
    p.hairStyle = b.hair;
    p.headGear = b.hat;
    p.skinColour = 0xD8A47F;
    p.hairColour = 0x3B2416;
    p.hatColour = 0xFFD43B;
    p.kitColour = 0x1C7ED6;
    p.kitSecondaryColour = 0xF8F9FA;
    return p;
}

std::map<std::string, std::string> bakedHashes() {
    // The bench's screen: 1334 x 750 at 326 dpi.
    ScreenSize::init(1334, 750, nullptr, 326);
    std::map<std::string, std::string> out;
    // Trimmed as a match keeps them, and deflated as a tablet keeps them: every step a picture is rebuilt by.
    AnimationCreator creator;
    creator.trimFrames = creator.deflateFrames = true;
    const Racquet racquet("identity", "", "", 0x2B8A3E, 0x212529);
    for (const Bake& b : kBakes) {
        auto set = creator.createAnimations(playerOf(b), racquet, b.end, b.celebration);
        for (auto& [label, frames] : set) {
            out[std::string(b.name) + "." + label] = hashOf(*frames);
            frames->dispose();
        }
    }
    CourtBackgroundCreator court(
        VenueConfig("park", "Hard", "Park1", "Park2"),
        std::make_shared<BitmapSprite>(lobwick::platform::ArtLibrary::create("Net")));
    court.createDisplays();
    out["court.data1"] = hashOf(*court.data1);
    out["court.data2"] = hashOf(*court.data2);
    out["court.blur1"] = hashOf(*court.blur1);
    out["court.blur2"] = hashOf(*court.blur2);
    return out;
}

std::map<std::string, std::string> readHashes() {
    std::map<std::string, std::string> out;
    std::ifstream in(kHashFile);
    std::string key, value;
    while (in >> key >> value)
        out[key] = value;
    return out;
}

TEST(BakedArtIdentity, EveryClipAndCourtPictureDrawsAsPinned) {
    const auto actual = bakedHashes();
    if (const char* update = std::getenv("LOBWICK_UPDATE_BAKED_HASHES"); update && *update) {
        std::ofstream out(kHashFile);
        for (const auto& [key, value] : actual)
            out << key << ' ' << value << '\n';
        GTEST_SKIP() << "wrote " << kHashFile;
    }
    const auto expected = readHashes();
    ASSERT_FALSE(expected.empty()) << "no hashes in " << kHashFile;
    // 8 bakes of 17 clips and the 4 court pictures.
    EXPECT_EQ(actual.size(), std::size(kBakes) * 17 + 4);
    for (const auto& [key, value] : expected) {
        auto it = actual.find(key);
        if (it == actual.end())
            ADD_FAILURE() << key << " was not baked";
        else
            EXPECT_EQ(it->second, value) << key << " draws differently";
    }
    for (const auto& [key, value] : actual)
        EXPECT_TRUE(expected.count(key)) << key << " has no pinned hash";
}

}  // namespace
