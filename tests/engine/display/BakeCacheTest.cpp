/*
 * Checks that baked pictures survive a trip through the disk cache unchanged, and how the cache
 * deals with damaged files, a size cap and a directory that cannot be made. A key is built by
 * chaining add calls, and its name plus .bake is the entry's file name, so the tests can damage,
 * age and count entries on disk. The first tests drive BakeCache alone with invented bitmaps. The
 * CachedBake tests point the process-wide cache at a scratch directory and go through
 * AnimationCreator and CourtBackgroundCreator, where a miss bakes and stores and a hit reads back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "engine/core/CourtBackgroundCreator.h"
#include "engine/display/AnimationCreator.h"
#include "engine/display/BakeCache.h"
#include "engine/display/BitmapSprite.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/files/Paths.h"
#include "support/TempDir.h"

using namespace lobwick::engine;
using namespace lobwick::platform;
using lobwick::test::TempDir;
using lobwick::tests::display::ScopedScreen;

namespace fs = std::filesystem;

namespace {

// A picture whose every pixel differs from its neighbours, translucent ones among them.
std::shared_ptr<BitmapData> pattern(int w, int h, std::uint32_t seed) {
    // The same size and seed give the same pixels, so a test can call this again for the expected
    // picture instead of keeping the first one.
    auto b = BitmapData::create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unsigned arithmetic wraps round, which is well defined. The top bit of v picks the
            // alpha and the low 24 bits are the colour: for seed 1 at (0, 0), v is 0x9E3779B1, the
            // top bit is set, and the pixel becomes 0xFF3779B1.
            const std::uint32_t v = (seed + static_cast<std::uint32_t>(x * 31 + y * 17)) * 2654435761u;
            b->setPixel32(x, y, (v & 0x80000000u ? 0xFF000000u : 0x7F000000u) | (v & 0xFFFFFF));
        }
    return b;
}

// Three frames: the second shares the first's picture at another place, as a bake makes them.
BitmapFrames sample(std::uint32_t seed = 1) {
    // Both pictures depend on the seed, so samples with different seeds have different content.
    // The times are those of 30 frames a second, and the duration of 0.1 is three such frames.
    auto a = pattern(23, 17, seed), b = pattern(9, 30, seed + 7);
    return BitmapFrames({{0, a, -11.5, -16}, {1 / 30.0, a, -10.5, -16}, {2 / 30.0, b, -4, -29.25}}, 0.1);
}

// Frame i of two clips shown at the same time and place.
void expectSamePlace(const BitmapFrame& a, const BitmapFrame& e, std::size_t i) {
    // There is no tolerance here: the values are stored and read, not computed again, so even
    // 1/30, which binary cannot hold exactly, has to come back as the same double.
    EXPECT_EQ(a.time, e.time) << i;
    EXPECT_EQ(a.offsetX, e.offsetX) << i;
    EXPECT_EQ(a.offsetY, e.offsetY) << i;
}

void expectSame(const BitmapFrames& actual, const BitmapFrames& expected) {
    // An ASSERT in a helper leaves only the helper, and the calling test goes on. It comes first
    // because the loop indexes both clips up to the expected count.
    ASSERT_EQ(actual.frames.size(), expected.frames.size());
    EXPECT_EQ(actual.duration, expected.duration);
    for (std::size_t i = 0; i < expected.frames.size(); ++i) {
        const BitmapFrame &a = actual.frames[i], &e = expected.frames[i];
        expectSamePlace(a, e, i);
        EXPECT_EQ(a.bitmapData->compare(*e.bitmapData), BitmapData::CompareResult::Equal) << "frame " << i;
        // Compares who shares with whom, not the pointers of one clip with those of the other. In
        // sample, frames 0 and 1 share a bitmap and frame 2 stands alone, so a loader that made
        // one bitmap per frame would fail here even with every pixel right.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_EQ(a.bitmapData == actual.frames[j].bitmapData,
                      e.bitmapData == expected.frames[j].bitmapData)
                << "frames " << j << " and " << i << " share a picture in one and not the other";
    }
}

// The same for frames kept trimmed: every picture drawn as the whole one, shared where it is.
void expectSameTrimmed(const BitmapFrames& actual, const BitmapFrames& expected, bool deflated) {
    ASSERT_EQ(actual.frames.size(), expected.frames.size());
    EXPECT_EQ(actual.duration, expected.duration);
    for (std::size_t i = 0; i < expected.frames.size(); ++i) {
        const BitmapFrame &a = actual.frames[i], &e = expected.frames[i];
        expectSamePlace(a, e, i);
        // A trimmed frame carries no whole bitmap of its own; picture() supplies one for the
        // comparison below. Checking trimmed with an ASSERT keeps the next lines from calling
        // through a null pointer.
        EXPECT_FALSE(a.bitmapData) << i;
        ASSERT_TRUE(a.trimmed) << i;
        EXPECT_EQ(a.trimmed->deflated(), deflated) << i;
        EXPECT_EQ(a.picture()->compare(*e.bitmapData), BitmapData::CompareResult::Equal) << "frame " << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_EQ(a.trimmed == actual.frames[j].trimmed, e.bitmapData == expected.frames[j].bitmapData)
                << "frames " << j << " and " << i << " share a picture in one and not the other";
    }
}

// Other files in the directory are left out of the list. The order is whatever the file system
// gives, so callers use the list for its size or treat all entries alike.
std::vector<fs::path> entries(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".bake") out.push_back(e.path());
    return out;
}

TEST(BakeCache, ReadsBackEveryFrameAndPictureAsStored) {
    TempDir dir("bake-cache");
    BakeCache cache(dir.path());
    const BakeCache::Key key = BakeCache::Key("test").add("clip").add(0.5);
    EXPECT_FALSE(cache.has(key));
    EXPECT_EQ(cache.loadFrames(key), nullptr);

    const BitmapFrames frames = sample();
    cache.storeFrames(key, frames);
    ASSERT_TRUE(cache.has(key));
    auto loaded = cache.loadFrames(key);
    ASSERT_NE(loaded, nullptr);
    expectSame(*loaded, frames);
    // One stored entry serves every form: trimming and deflating are chosen when loading, under
    // the same key as the plain read above.
    for (const bool deflated : {false, true}) {
        SCOPED_TRACE(deflated ? "trimmed, deflated" : "trimmed");
        auto trimmed = cache.loadFrames(key, true, deflated);
        ASSERT_NE(trimmed, nullptr);
        expectSameTrimmed(*trimmed, frames, deflated);
    }

    const auto court = pattern(64, 40, 99);
    const BakeCache::Key pictureKey = BakeCache::Key("test").add("court");
    cache.storePicture(pictureKey, *court);
    auto picture = cache.loadPicture(pictureKey);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->compare(*court), BitmapData::CompareResult::Equal);
    // Read straight into its packed form, it unpacks to the same pixels.
    auto packed = cache.loadPicture(pictureKey, true);
    ASSERT_NE(packed, nullptr);
    // The size has to be known while the pixels are still packed; the comparison waits until
    // unpack has succeeded.
    EXPECT_TRUE(packed->packed());
    EXPECT_EQ(packed->width(), 64);
    EXPECT_EQ(packed->height(), 40);
    ASSERT_TRUE(packed->unpack());
    EXPECT_EQ(packed->compare(*court), BitmapData::CompareResult::Equal);
    // Keys differ by every value added, and by how values are cut.
    EXPECT_NE(BakeCache::Key("test").add("ab").add("c").name(),
              BakeCache::Key("test").add("a").add("bc").name());
    EXPECT_NE(BakeCache::Key("test").add(0.5).name(), BakeCache::Key("test").add(0.25).name());
}

TEST(BakeCache, DropsADamagedEntryAndStoresItAgain) {
    const BakeCache::Key key = BakeCache::Key("test").add("damaged");
    const BakeCache::Key other = BakeCache::Key("test").add("other");
    // The function edits the bytes in place. Its second argument holds the bytes of another valid
    // entry, which only the last case uses. Lambdas without captures convert to this plain
    // function pointer.
    struct Case {
        const char* name;
        void (*damage)(std::string& bytes, const std::string& otherEntry);
    };
    // The fixed positions follow the layout of an entry: byte 8 for the format, byte 12 for the
    // renderer version, the last byte for the checksum, and 20 from the end for a pixel. A change
    // of layout has to move them as well. The last case is a sound file under the wrong name, so a
    // matching checksum alone must not be enough to accept an entry.
    const Case cases[] = {
        {"truncated", [](std::string& b, const std::string&) { b.resize(b.size() - 10); }},
        {"cut to its header", [](std::string& b, const std::string&) { b.resize(40); }},
        {"empty", [](std::string& b, const std::string&) { b.clear(); }},
        {"a flipped pixel byte", [](std::string& b, const std::string&) { b[b.size() - 20] ^= 0x01; }},
        {"a flipped checksum byte", [](std::string& b, const std::string&) { b.back() ^= 0x01; }},
        {"a trailing byte", [](std::string& b, const std::string&) { b += '\0'; }},
        {"another renderer version", [](std::string& b, const std::string&) { b[12] ^= 0x01; }},
        {"another file format", [](std::string& b, const std::string&) { b[8] ^= 0x01; }},
        {"another key's entry", [](std::string& b, const std::string& o) { b = o; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("bake-cache");
        BakeCache cache(dir.path());
        cache.storeFrames(key, sample(1));
        cache.storeFrames(other, sample(2));
        ASSERT_EQ(entries(dir.path()).size(), 2u);
        const fs::path path = dir / (key.name() + ".bake");
        std::string bytes, otherBytes;
        {
            // The inner block closes both input streams before the file is opened again for
            // writing.
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
            std::ifstream o(dir / (other.name() + ".bake"), std::ios::binary);
            otherBytes.assign(std::istreambuf_iterator<char>(o), {});
        }
        c.damage(bytes, otherBytes);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the cache reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

        // Created after the damage and anew for each case, so the warning found comes from the
        // load that follows.
        LogCapture log;
        EXPECT_EQ(cache.loadFrames(key), nullptr);
        EXPECT_TRUE(log.contains("dropped damaged entry", LogLevel::Warning));
        EXPECT_FALSE(fs::exists(path));
        ASSERT_NE(cache.loadFrames(other), nullptr) << "the other entry is untouched";
        // The bake that follows the miss stores a good entry in its place.
        cache.storeFrames(key, sample(1));
        auto again = cache.loadFrames(key);
        ASSERT_NE(again, nullptr);
        expectSame(*again, sample(1));
    }
}

// A picture read straight into its packed form is checked whole as well: a damaged one is dropped,
// never handed over half read.
TEST(BakeCache, APictureReadPackedIsDroppedWhenDamaged) {
    const BakeCache::Key key = BakeCache::Key("test").add("packed court");
    const struct {
        const char* name;
        void (*damage)(std::string& bytes);
    } cases[] = {
        {"truncated", [](std::string& b) { b.resize(b.size() - 10); }},
        {"a flipped pixel byte", [](std::string& b) { b[b.size() - 20] ^= 0x01; }},
        {"a flipped checksum byte", [](std::string& b) { b.back() ^= 0x01; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("bake-cache");
        BakeCache cache(dir.path());
        cache.storePicture(key, *pattern(64, 40, 5));
        const fs::path path = dir / (key.name() + ".bake");
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.damage(bytes);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        LogCapture log;
        // The flag asks for the packed form. A flipped last byte must give null too, so nothing
        // may be handed over before the end of the file has been read and checked.
        EXPECT_EQ(cache.loadPicture(key, true), nullptr);
        EXPECT_TRUE(log.contains("dropped damaged entry", LogLevel::Warning));
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST(BakeCache, TrimsToItsCapDroppingTheLeastRecentlyUsed) {
    TempDir dir("bake-cache");
    const auto keyOf = [](int i) { return BakeCache::Key("test").add(std::uint64_t(i)); };
    std::uintmax_t entrySize = 0;
    {
        // The size is measured, as it depends on how well the pixels compress. If an entry took
        // 1000 bytes, the cap below would be 3500: three entries fit with 3000, and a fourth would
        // make 4000 and force one out. The spare half absorbs small differences between the
        // samples.
        BakeCache probe(dir.path());
        probe.storeFrames(keyOf(99), sample(99));
        entrySize = fs::file_size(dir / (keyOf(99).name() + ".bake"));
        // Left in place, the probe's entry would take part in the count and the cap below.
        fs::remove(dir / (keyOf(99).name() + ".bake"));
    }
    // Room for three entries (the samples compress to nearly the same size).
    BakeCache cache(dir.path(), entrySize * 3 + entrySize / 2);
    // An entry's write time serves as its time of last use. Entries 0, 1 and 2 are set to 10, 9
    // and 8 hours before this moment, so their order does not depend on how finely the file system
    // keeps time.
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 3; ++i) {
        cache.storeFrames(keyOf(i), sample(static_cast<std::uint32_t>(i)));
        // Entry 0 the oldest, 2 the newest.
        fs::last_write_time(dir / (keyOf(i).name() + ".bake"), now - std::chrono::hours(10 - i));
    }
    ASSERT_EQ(entries(dir.path()).size(), 3u);
    // A hit makes entry 0 the most recently used, so entry 1 goes first.
    ASSERT_NE(cache.loadFrames(keyOf(0)), nullptr);
    // The load has just renewed entry 0, which leaves entry 1 the oldest at 9 hours and entry 2
    // next at 8. By order of storing, entry 0 would have gone.
    cache.storeFrames(keyOf(3), sample(3));
    EXPECT_EQ(entries(dir.path()).size(), 3u);
    EXPECT_TRUE(cache.has(keyOf(0)));
    EXPECT_FALSE(cache.has(keyOf(1)));
    EXPECT_TRUE(cache.has(keyOf(2)));
    EXPECT_TRUE(cache.has(keyOf(3)));
    // Two more drop the two oldest left (times set, as the file system's clock is coarse).
    fs::last_write_time(dir / (keyOf(0).name() + ".bake"), now - std::chrono::hours(3));
    fs::last_write_time(dir / (keyOf(3).name() + ".bake"), now - std::chrono::hours(2));
    // Entry 2 is now the oldest at 8 hours, then 0 at 3 hours and 3 at 2 hours. Storing 4 drops 2
    // and storing 5 drops 0, which leaves 3, 4 and 5.
    cache.storeFrames(keyOf(4), sample(4));
    EXPECT_FALSE(cache.has(keyOf(2)));
    EXPECT_TRUE(cache.has(keyOf(0)));
    cache.storeFrames(keyOf(5), sample(5));
    EXPECT_FALSE(cache.has(keyOf(0)));
    EXPECT_TRUE(cache.has(keyOf(3)) && cache.has(keyOf(4)) && cache.has(keyOf(5)));
}

TEST(BakeCache, ADirectoryThatCannotBeMadeIsLoggedOnceAndStoresNothing) {
    TempDir dir("bake-cache");
    // A file where the directory should be: no one, root included, can make it.
    std::ofstream(dir / "file") << "x";
    BakeCache cache(dir / "file" / "cache");
    const BakeCache::Key key = BakeCache::Key("test").add("unwritable");
    LogCapture log;
    // The first store finds that the directory cannot be made, warns, and leaves the cache
    // disabled; the second has to pass in silence. Neither may throw, as that would fail the test.
    cache.storeFrames(key, sample());
    cache.storeFrames(BakeCache::Key("test").add("second"), sample());
    std::size_t warnings = 0;
    // The whole condition is a bool, so each line adds 1 when it is a matching warning and 0
    // otherwise.
    for (const auto& line : log.lines())
        warnings += line.level == LogLevel::Warning && line.message.find("cannot make") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    EXPECT_FALSE(cache.enabled());
    EXPECT_EQ(cache.loadFrames(key), nullptr);
    // And a cache without a directory is simply off.
    BakeCache off{fs::path()};
    // The braces in the declaration matter: with parentheses around fs::path() the line would
    // declare a function named off instead of an object.
    EXPECT_FALSE(off.enabled());
    off.storeFrames(key, sample());
    EXPECT_EQ(off.loadFrames(key), nullptr);
}

// Test art in a package root of its own, with the process's cache pointed at a scratch directory.
class CachedBake : public ::testing::Test {
  protected:
    // The old roots are cleared before the scratch one is added, so it is the only package root.
    // ArtLibrary's cache is cleared as well, since art loaded earlier under the same class name
    // could otherwise be used in place of the files written here.
    CachedBake() : _art("bake-art"), _cache("bake-cache"), _screen(1, 1334, 750) {
        fs::create_directories(_art / "assets" / "art");
        paths::clearPackageRoots();
        paths::addPackageRoot(_art.path());
        ArtLibrary::clearCache();
        BakeCache::useDirectory(_cache.path());
    }
    // The package roots, the art cache and the bake directory belong to the process, not to the
    // fixture, and would carry over into the next test of the same run. This body runs before _art
    // and _cache are destroyed.
    ~CachedBake() override {
        BakeCache::useDirectory("");
        paths::clearPackageRoots();
        ArtLibrary::clearCache();
    }

    // The file name ties the art to its class: MaleNearWait is written to
    // assets/art/MaleNearWait.svg under the package root, and a second call for the same class
    // replaces it. The three frames all differ, so none can be merged, and the half-opaque second
    // one sends translucent pixels through the cache.
    void writeClip(const std::string& cls, const std::string& colour) {
        std::ofstream(_art / "assets" / "art" / (cls + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -120 120 130" data-timeline="true">)"
            << R"(<g data-frame="1"><rect x="-20" y="-100" width="40" height="100" fill=")" << colour
            << R"("/></g><g data-frame="2"><rect x="-18" y="-95" width="40" height="95" fill=")" << colour
            << R"(" opacity="0.5"/><circle cx="10" cy="-50" r="12" fill="#ffcc00"/></g>)"
            << R"(<g data-frame="3"><circle cx="0" cy="-60" r="30" fill=")" << colour << R"("/></g></svg>)";
    }

    TempDir _art, _cache;
    ScopedScreen _screen;
};

TEST_F(CachedBake, APlayersClipsComeBackFromTheCacheAsBaked) {
    // The near man's classes, written here so that none comes from the generated art.
    const char* suffixes[] = {
        "Wait",      "RunLeft", "RunRight",     "RunForward",      "RunBackward",      "Forehand",
        "Backhand1", "Smash",   "PrepareServe", "PrepareForehand", "PrepareBackhand1", "PrepareSmash",
        "Toss",      "Won",     "Lost",         "WonMinor",        "LostMinor"};
    // The 17 files share two colours, so many have identical content, and still 17 entries are
    // expected: the key must tell clips apart by more than their art.
    for (const char* s : suffixes)
        writeClip(std::string("MaleNear") + s, s[0] == 'P' ? "#336699" : "#993344");
    PlayerConfig player;
    player.hairStyle = "short";
    player.headGear = "cap";
    player.kitColour = 0x2040A0;
    const Racquet racquet("test");
    // Built without an art source of its own, this creator takes its clips from the files written
    // above.
    const AnimationCreator creator;

    auto baked = creator.createAnimations(player, racquet, -1, 1);
    ASSERT_EQ(entries(_cache.path()).size(), 17u);
    // Aged, so that a read shows as a fresh last use.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(5);
    for (const auto& e : entries(_cache.path()))
        fs::last_write_time(e, old);

    auto cached = creator.createAnimations(player, racquet, -1, 1);
    ASSERT_EQ(cached.size(), baked.size());
    for (const auto& [label, frames] : baked) {
        SCOPED_TRACE(label);
        expectSame(*cached.at(label), *frames);
    }
    for (const auto& e : entries(_cache.path()))
        EXPECT_GT(fs::last_write_time(e), old) << e << " was not read";

    // Kept trimmed and deflated, read from the cache and baked afresh, they draw the same pixels.
    AnimationCreator squeezed;
    // These settings are not part of the key: the count of 34 further down leaves no room for
    // entries made by this creator, so it has to read the ones stored by the plain bake.
    squeezed.trimFrames = squeezed.deflateFrames = true;
    for (const bool fromCache : {true, false}) {
        SCOPED_TRACE(fromCache ? "from the cache" : "baked");
        // With the cache still in use, the second round would read the same entries once more and
        // bake nothing.
        if (!fromCache) BakeCache::useDirectory("");
        auto kept = squeezed.createAnimations(player, racquet, -1, 1);
        ASSERT_EQ(kept.size(), baked.size());
        for (const auto& [label, frames] : baked) {
            SCOPED_TRACE(label);
            expectSameTrimmed(*kept.at(label), *frames, true);
        }
    }
    // Has to come before the counts below, which expect the next bakes to be stored in this
    // directory.
    BakeCache::useDirectory(_cache.path());

    // Another kit colour or the other hand is another bake.
    player.kitColour = 0xA02040;
    // The result is not needed, only the entries it leaves: 17 new ones for the colour make 34,
    // and 17 more for the other hand make 51. The older ones stay.
    creator.createAnimations(player, racquet, -1, 1);
    EXPECT_EQ(entries(_cache.path()).size(), 34u);
    player.leftHanded = true;
    creator.createAnimations(player, racquet, -1, 1);
    EXPECT_EQ(entries(_cache.path()).size(), 51u);
    // Changed art is a miss too.
    writeClip("MaleNearWait", "#00ff00");
    // Only one class has changed, so 16 labels are hits and one is baked, which gives 52. The
    // entry made from the old art is still counted.
    creator.createAnimations(player, racquet, -1, 1);
    EXPECT_EQ(entries(_cache.path()).size(), 52u);
}

// A large stage keeps its clips deflated; a phone's, the bench's 1334x750 and a 2x phone, stay plain.
TEST(AnimationCreatorPixels, DeflatesTheClipsOfALargeStageOnly) {
    const struct {
        double scale;
        bool deflated;
    } cases[] = {{1.17, false}, {1.94, false}, {2.67, true}};
    // The stage size is the same in all three cases, so the scale alone decides, with the limit
    // somewhere between 1.94 and 2.67. The screen has to be set first, because deflateFrames has
    // its value as soon as the creator is built.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const ScopedScreen screen(c.scale, 1334, 750);
        EXPECT_EQ(AnimationCreator().deflateFrames, c.deflated);
    }
}

TEST_F(CachedBake, CourtsWithTextAreReadBackAndDrawnAgainWhenDamaged) {
    // The workers draw these courts, text and all, the same when drawn, read back and redrawn.
    for (const char* cls : {"TextCourt1", "TextCourt2"})
        std::ofstream(_art / "assets" / "art" / (std::string(cls) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1334 750">)"
            << R"(<rect width="1334" height="750" fill="#2f9e44"/><rect x="300" y="200" width="700" height="300" )"
            << R"(fill="#1971c2"/><text data-name="banner" x="400" y="100" data-width="500" data-height="60" )"
            << R"(font-size="40" fill="#ffffff">)" << cls << "</text></svg>";
    // Each call builds a new creator and runs createDisplays, so what happens depends on the cache
    // at that moment: the first call draws and stores, the second reads, and the third meets
    // damaged entries.
    const auto court = [] {
        auto c = std::make_unique<CourtBackgroundCreator>(
            VenueConfig("test", "Hard", "TextCourt1", "TextCourt2"),
            std::make_shared<BitmapSprite>(ArtLibrary::placeholder()));
        c->createDisplays();
        return c;
    };
    const auto baked = court();
    // Two court classes give two entries, although four bitmaps of each creator are compared at
    // the end.
    ASSERT_EQ(entries(_cache.path()).size(), 2u);
    const auto read = court();
    // One byte cut from the end is enough for an entry to be refused. Both are cut, so neither
    // court can be read back the third time.
    for (const auto& e : entries(_cache.path()))
        fs::resize_file(e, fs::file_size(e) - 1);
    LogCapture log;
    const auto redrawn = court();
    EXPECT_TRUE(log.contains("dropped damaged entry", LogLevel::Warning));
    // Both later courts are measured against the first, which was drawn while the cache was empty.
    // The blurred bitmaps must match as well, whether their source was read or drawn.
    for (const auto* c : {read.get(), redrawn.get()}) {
        EXPECT_EQ(c->data1->compare(*baked->data1), BitmapData::CompareResult::Equal);
        EXPECT_EQ(c->data2->compare(*baked->data2), BitmapData::CompareResult::Equal);
        EXPECT_EQ(c->blur1->compare(*baked->blur1), BitmapData::CompareResult::Equal);
        EXPECT_EQ(c->blur2->compare(*baked->blur2), BitmapData::CompareResult::Equal);
    }
}

}  // namespace
