// The cache of baked art against the bakers, on the generated art: what a start reads back from
// the cache is what it would have baked, frame for frame and byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/CourtBackgroundCreator.h"
#include "engine/display/AnimationCreator.h"
#include "engine/display/BakeCache.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"
#include "support/TempDir.h"

using namespace lobwick::engine;
using lobwick::platform::BitmapData;

namespace {

constexpr auto kEqual = BitmapData::CompareResult::Equal;

// Gives a test its own cache directory and switches the bake cache to it and away again. The cache
// setting is static and outlasts this object, so a test must call on() before it counts on the
// cache, and the destructor resets the setting.
class CacheDir {
  public:
    CacheDir() : _dir("bake-cache-identity") {}
    // Runs before _dir is destroyed, so the cache no longer points at the directory when its owner
    // goes.
    ~CacheDir() { BakeCache::useDirectory(""); }
    void on() { BakeCache::useDirectory(_dir.path()); }
    void off() { BakeCache::useDirectory(""); }
    // Cuts each file to half its size, 1000 bytes to 500 for example. The files stay in place
    // under their names, so a later read finds them and has to notice the damage itself.
    void truncateEntries() const {
        for (const auto& e : std::filesystem::directory_iterator(_dir.path()))
            std::filesystem::resize_file(e.path(), std::filesystem::file_size(e.path()) / 2);
    }
    std::size_t entries() const {
        std::size_t n = 0;
        // The comparison adds 1 for a .bake file and 0 for anything else in the directory.
        for (const auto& e : std::filesystem::directory_iterator(_dir.path()))
            n += e.path().extension() == ".bake";
        return n;
    }

  private:
    lobwick::test::TempDir _dir;
};

// A frame's picture as such, whether it is kept whole or trimmed.
const void* pictureId(const BitmapFrame& f) {
    // The address serves as identity: two frames with the same id share one picture object, which
    // equal pixels alone would not show.
    return f.bitmapData ? static_cast<const void*>(f.bitmapData.get()) : f.trimmed.get();
}

// Frame for frame, byte for byte; trimmed frames as the pictures they unpack to.
void expectSame(const AnimationCreator::Animations& actual, const AnimationCreator::Animations& expected) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [label, want] : expected) {
        SCOPED_TRACE(label);
        // With equal sizes a label could still differ; at() then throws, which fails the test.
        const BitmapFrames& got = *actual.at(label);
        // Must hold before the loop, which indexes both lists with the same i.
        ASSERT_EQ(got.frames.size(), want->frames.size());
        EXPECT_EQ(got.duration, want->duration);
        for (std::size_t i = 0; i < got.frames.size(); ++i) {
            EXPECT_EQ(got.frames[i].time, want->frames[i].time);
            EXPECT_EQ(got.frames[i].offsetX, want->frames[i].offsetX);
            EXPECT_EQ(got.frames[i].offsetY, want->frames[i].offsetY);
            EXPECT_EQ(got.frames[i].picture()->compare(*want->frames[i].picture()), kEqual) << "frame " << i;
            if (i > 0) {
                // Compares the pattern of sharing, not addresses across the two sets. If the
                // expected frames hold pictures A, A, B, the results are true and false, so the
                // actual frames must also share between the first two and change at the third.
                EXPECT_EQ(pictureId(got.frames[i]) == pictureId(got.frames[i - 1]),
                          pictureId(want->frames[i]) == pictureId(want->frames[i - 1]));
            }
        }
    }
}

// A frame counts as trimmed only if it has the trimmed form and no whole picture beside it. A set
// without frames gives true.
bool allTrimmed(const AnimationCreator::Animations& set) {
    for (const auto& [label, frames] : set)
        for (const BitmapFrame& f : frames->frames)
            if (f.bitmapData || !f.trimmed) return false;
    return true;
}

PlayerConfig player(bool female, bool leftHanded, const char* hair, const char* hat) {
    PlayerConfig p;
    p.female = female;
    p.leftHanded = leftHanded;
    // Tied to leftHanded, so the two players below differ in this too.
    p.twoHandedBackhand = leftHanded;
    p.hairStyle = hair;
    p.headGear = hat;
    p.skinColour = 0x8D5524;
    p.hairColour = 0xE0C068;
    p.hatColour = 0xC92A2A;
    p.kitColour = 0x2B8A3E;
    p.kitSecondaryColour = 0x212529;
    return p;
}

TEST(BakeCacheIdentity, ClipsFromTheCacheEqualFreshBakes) {
    ScreenSize::init(1334, 750, nullptr, 326);
    CacheDir cache;
    const AnimationCreator creator;
    // A match's creator: the cache keeps whole pictures, the frames are handed over trimmed.
    AnimationCreator trimming;
    trimming.trimFrames = true;
    const Racquet racquet("identity", "", "", 0x1971C2, 0xF8F9FA);
    struct Case {
        PlayerConfig p;
        int end, celebration;
        // The creator that fills the cache for this case; afterwards both creators read what it
        // stored.
        const AnimationCreator* storer;
    };
    // The cases differ in player, end, celebration and storer, so entries written whole and
    // entries written by the trimming creator are each read back both ways.
    const Case cases[] = {{player(false, false, "short", "cap"), -1, 1, &creator},
                          {player(true, true, "ponytail", "visor"), 1, 2, &trimming}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storer == &trimming ? "stored trimmed" : "stored whole");
        // The reference is baked with the cache off, so it can neither come from an entry nor
        // leave one behind.
        cache.off();
        const auto fresh = creator.createAnimations(c.p, racquet, c.end, c.celebration);
        cache.on();
        // The directory is shared by both cases, so the count is taken afresh: it goes from 0 to
        // 17 in the first and from 17 to 34 in the second.
        const std::size_t before = cache.entries();
        const auto stored = c.storer->createAnimations(c.p, racquet, c.end, c.celebration);
        EXPECT_EQ(cache.entries(), before + 17);
        const auto read = creator.createAnimations(c.p, racquet, c.end, c.celebration);
        const auto readTrimmed = trimming.createAnimations(c.p, racquet, c.end, c.celebration);
        // Neither read adds an entry: whole and trimmed requests use the same 17, rather than a
        // set for each form.
        EXPECT_EQ(cache.entries(), before + 17);
        expectSame(stored, fresh);
        expectSame(read, fresh);
        expectSame(readTrimmed, fresh);
        EXPECT_TRUE(allTrimmed(readTrimmed));
        // The form handed back follows the creator even on the run that stores: all frames trimmed
        // for one, at least one whole picture for the other.
        EXPECT_EQ(allTrimmed(stored), c.storer == &trimming);
    }
    // Damaged entries read for trimmed frames are dropped, baked again and stored again.
    cache.truncateEntries();
    // Entries of both cases were cut, but only the second case is baked again here.
    const Case& last = cases[1];
    const auto rebaked = trimming.createAnimations(last.p, racquet, last.end, last.celebration);
    // Off again for a fresh reference; with the cache on, the rebaked clips could be compared with
    // their own stored copy.
    cache.off();
    expectSame(rebaked, creator.createAnimations(last.p, racquet, last.end, last.celebration));
    cache.on();
    // Back on, so this call goes through the entries the rebake left behind.
    expectSame(trimming.createAnimations(last.p, racquet, last.end, last.celebration), rebaked);
}

TEST(BakeCacheIdentity, CourtsFromTheCacheEqualFreshPictures) {
    ScreenSize::init(1334, 750, nullptr, 326);
    CacheDir cache;
    // Builds a new creator on each call, so nothing but the cache carries over from one court to
    // the next. The displays are created before the pictures are compared.
    const auto court = [] {
        auto c = std::make_unique<CourtBackgroundCreator>(
            VenueConfig("park", "Hard", "Park1", "Park2"),
            std::make_shared<BitmapSprite>(lobwick::platform::ArtLibrary::create("Net")));
        c->createDisplays();
        return c;
    };
    cache.off();
    const auto fresh = court();
    cache.on();
    const auto stored = court();
    // Each end's sharp picture; the blurred copies come from them.
    EXPECT_EQ(cache.entries(), 2u);
    // Same venue and net as the court before, so it can use the two entries that one stored.
    const auto read = court();
    // Damaged entries are dropped, drawn again and stored again.
    cache.truncateEntries();
    const auto redrawn = court();
    // Still two: the redrawn pictures replace the damaged files instead of adding to them.
    EXPECT_EQ(cache.entries(), 2u);
    // The stored, the read and the redrawn court are each held against the one drawn without a
    // cache, blurred copies included, so a fault in any of the three paths shows up.
    for (const auto* c : {stored.get(), read.get(), redrawn.get()}) {
        EXPECT_EQ(c->data1->compare(*fresh->data1), kEqual);
        EXPECT_EQ(c->data2->compare(*fresh->data2), kEqual);
        EXPECT_EQ(c->blur1->compare(*fresh->blur1), kEqual);
        EXPECT_EQ(c->blur2->compare(*fresh->blur2), kEqual);
    }
}

}  // namespace
