/*
 * Checks the player clips' art files for what the baker and the match rely on. The class names are
 * put together from sex, court end and action, and each file is then loaded and its frames
 * examined. The tests cover the named parts and style labels in every frame, the frames leading up
 * to a timed moment, and the poses after a won or lost point. Node handles point into their loaded
 * document, so each document must outlive the frames taken from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ArtFiles.h"

namespace art = lobwick::tests::art;

namespace {

// The action part of a class name. Adding one here makes the tests demand its file for both sexes
// and both ends, and changes the count of 82 asserted below.
const char* const kSuffixes[] = {"Wait",
                                 "RunLeft",
                                 "RunRight",
                                 "RunForward",
                                 "RunBackward",
                                 "Forehand",
                                 "Backhand1",
                                 "Backhand2",
                                 "Smash",
                                 "PrepareServe",
                                 "PrepareForehand",
                                 "PrepareBackhand1",
                                 "PrepareBackhand2",
                                 "PrepareSmash",
                                 "Toss",
                                 "Won",
                                 "Lost",
                                 "WonMajor",
                                 "WonMinor",
                                 "LostMajor",
                                 "LostMinor"};

// The name is the whole class name, as in "MaleFarToss"; sex and suffix are kept apart so that
// tests can choose by them without taking the name to pieces.
struct ClipClass {
    std::string name;
    bool female;
    std::string suffix;
};

std::vector<ClipClass> clipClasses() {
    std::vector<ClipClass> out;
    for (const char* sex : {"Male", "Female"}) {
        for (const char* end : {"Near", "Far"}) {
            for (const char* suffix : kSuffixes) {
                // Near clips have no second backhand stroke, though they do have both backhand
                // preparations. That makes 20 near and 21 far suffixes for each sex, 82 classes in
                // all.
                if (std::string(end) == "Near" && std::string(suffix) == "Backhand2") continue;
                out.push_back({std::string(sex) + end + suffix, std::string(sex) == "Female", suffix});
            }
        }
    }
    return out;
}

// (child, grandchild) pairs the baker recolours.
const std::vector<std::pair<const char*, const char*>> kMalePairs = {
    {"hat", "content"},       {"hair", "content"},       {"mullet", "content"},   {"body", "content"},
    {"head", "face"},         {"neck", "neck"},          {"armUR", "armSkin"},    {"armLR", "content"},
    {"armUL", "armSkin"},     {"armLL", "content"},      {"handL", "content"},    {"handR", "content"},
    {"legTopL", "skin"},      {"legBottomL", "content"}, {"legTopR", "skin"},     {"legBottomR", "content"},
    {"shirt", "content"},     {"armUR", "sleeve"},       {"armUL", "sleeve"},     {"shorts", "content"},
    {"legTopL", "shortsleg"}, {"legTopR", "shortsleg"},  {"racket", "highlight"}, {"racket", "lowlight"}};
// The female clips have dress parts in place of shirt and shorts, no mullet layer, and arms and
// legs with a single "content" where the male ones split skin from cloth.
const std::vector<std::pair<const char*, const char*>> kFemalePairs = {
    {"hat", "content"},        {"hair", "content"},    {"body", "content"},        {"head", "face"},
    {"neck", "neck"},          {"armUR", "content"},   {"armLR", "content"},       {"armUL", "content"},
    {"armLL", "content"},      {"handL", "content"},   {"handR", "content"},       {"legTopL", "content"},
    {"legBottomL", "content"}, {"legTopR", "content"}, {"legBottomR", "content"},  {"dressA", "content"},
    {"dressB", "content"},     {"dressC", "content"},  {"dressDetail", "content"}, {"racket", "highlight"},
    {"racket", "lowlight"}};

// Collects the labels as a set, so order and repeats do not matter; a frame without a label adds
// an empty string.
std::set<std::string> labelsOf(pugi::xml_node clip) {
    std::set<std::string> out;
    for (pugi::xml_node f : art::frames(clip))
        out.insert(f.attribute("data-label").value());
    return out;
}

// A grandchild of a clip child lives in the child's current frame.
bool hasGrandchild(pugi::xml_node child, const char* name) {
    if (!art::isTimeline(child)) return bool(art::namedChild(child, name));
    // Every frame must hold the part, since any of them may be the current one when the baker
    // looks for it.
    for (pugi::xml_node f : art::frames(child)) {
        if (!art::namedChild(f, name)) return false;
    }
    return true;
}

TEST(PlayerArt, EveryClipCarriesTheDressedParts) {
    const std::set<std::string> hairStyles = {"ponytail", "short", "medium", "mullet", "spiky",
                                              "curly",    "bald",  "bun",    "plait",  "big"};
    const std::set<std::string> headGear = {"cap", "visor", "band", "none"};
    const auto classes = clipClasses();
    // Guards the list itself: a suffix dropped by mistake would otherwise just go untested.
    ASSERT_EQ(classes.size(), 82u);
    for (const ClipClass& c : classes) {
        SCOPED_TRACE(c.name);
        pugi::xml_document doc;
        ASSERT_TRUE(art::load(doc, c.name));
        pugi::xml_node clip = doc.child("svg");
        ASSERT_TRUE(art::isTimeline(clip));
        const auto frames = art::frames(clip);
        ASSERT_FALSE(frames.empty());
        for (pugi::xml_node f : frames) {
            SCOPED_TRACE(f.attribute("data-frame").value());
            for (const auto& [child, grandchild] : c.female ? kFemalePairs : kMalePairs) {
                pugi::xml_node node = art::namedChild(f, child);
                ASSERT_TRUE(node) << child;
                EXPECT_TRUE(hasGrandchild(node, grandchild)) << child << "/" << grandchild;
            }
            // Compared as whole sets in every frame of the clip, so a style missing from a single
            // frame fails, and so does a label not in the list.
            EXPECT_EQ(labelsOf(art::namedChild(f, "hair")), hairStyles);
            EXPECT_EQ(labelsOf(art::namedChild(f, "hat")), headGear);
            if (!c.female) {
                // The mullet layer must offer the same labels as the hair, including those of the
                // other styles. Only male clips have this layer.
                EXPECT_EQ(labelsOf(art::namedChild(f, "mullet")), hairStyles);
            }
        }
    }
}

// The match acts on a stroke's picture at 2/15 s (frame 5) and on the toss at 0.2 s (frame 7): every
// frame up to those must be a new picture, or the moment would slip to a later tick.
TEST(PlayerArt, TimedClipsChangeEveryFrameUpToTheirMoment) {
    // Frame numbers count from 1 and a frame lasts 1/30 s: frame 5 starts at 4/30 = 2/15 s and
    // frame 7 at 6/30 = 0.2 s.
    const std::pair<const char*, int> timed[] = {
        {"Forehand", 5}, {"Backhand1", 5}, {"Backhand2", 5}, {"Smash", 5}, {"Toss", 7}};
    for (const ClipClass& c : clipClasses()) {
        for (const auto& [suffix, frameNumber] : timed) {
            if (c.suffix != suffix) continue;
            SCOPED_TRACE(c.name);
            pugi::xml_document doc;
            ASSERT_TRUE(art::load(doc, c.name));
            const auto frames = art::frames(doc.child("svg"));
            // Strictly more, so that at least one frame follows the moment: a stroke needs 6
            // frames or more and the toss 8.
            ASSERT_GT(static_cast<int>(frames.size()), frameNumber);
            for (int i = 0; i < frameNumber; ++i) {
                // The mere presence of data-hold fails, whatever its value.
                EXPECT_FALSE(frames[static_cast<std::size_t>(i)].attribute("data-hold")) << "frame " << i + 1;
                if (i > 0) {
                    // Each frame is compared only with the one before it, as a picture may come
                    // back later but not stand still. The first frame has none before it.
                    EXPECT_NE(art::serialise(frames[static_cast<std::size_t>(i)]),
                              art::serialise(frames[static_cast<std::size_t>(i - 1)]))
                        << "frame " << i + 1;
                }
            }
        }
    }
}

}  // namespace

namespace {

// The extent of a named part's own polygons in one frame, in art units (y grows downwards).
struct Extent {
    // The starting values are inside out, so the first point replaces them all. A part that is
    // absent or has no polygons keeps them, and its minY of 1e9 then lies below any real part.
    double minX = 1e9, maxX = -1e9, minY = 1e9;
};
Extent extentOf(pugi::xml_node frame, const char* part) {
    Extent e;
    pugi::xml_node node = art::namedChild(frame, part);
    if (!node) return e;
    // Searches at every depth below the part but takes polygons only; other shapes do not widen
    // the extent.
    for (const pugi::xpath_node& poly : node.select_nodes(".//polygon")) {
        for (auto [x, y] : art::points(poly.node())) {
            e.minX = std::min(e.minX, x);
            e.maxX = std::max(e.maxX, x);
            e.minY = std::min(e.minY, y);
        }
    }
    return e;
}

}  // namespace

// After a point the player does not just stand as he waits: a won point pumps the free fist above
// his head, a lost one turns him side-on to the net with the head down.
TEST(PlayerArt, WonAndLostHaveTheirOwnPoses) {
    for (const char* sex : {"Male", "Female"}) {
        for (const char* end : {"Near", "Far"}) {
            const std::string prefix = std::string(sex) + end;
            SCOPED_TRACE(prefix);
            pugi::xml_document wait, won, lost;
            ASSERT_TRUE(art::load(wait, prefix + "Wait"));
            ASSERT_TRUE(art::load(won, prefix + "Won"));
            ASSERT_TRUE(art::load(lost, prefix + "Lost"));
            const auto waitFrames = art::frames(wait.child("svg"));
            ASSERT_FALSE(waitFrames.empty());
            // The first waiting frame is the yardstick for both lost checks, so changing that pose
            // moves their limits too.
            const Extent waitBody = extentOf(waitFrames.front(), "body");

            // One frame with the fist up is enough, as the arm may be lower in the rest of the
            // clip. The smaller minY is the higher one.
            bool fistAboveHead = false;
            for (pugi::xml_node f : art::frames(won.child("svg")))
                fistAboveHead = fistAboveHead || extentOf(f, "handL").minY < extentOf(f, "head").minY;
            EXPECT_TRUE(fistAboveHead);

            const auto lostFrames = art::frames(lost.child("svg"));
            ASSERT_FALSE(lostFrames.empty());
            // The last frame is measured, because the turn need only be complete by the end of the
            // clip.
            const Extent lostBody = extentOf(lostFrames.back(), "body");
            const Extent lostHead = extentOf(lostFrames.back(), "head");
            // Side-on shows as a narrower body: one 50 units wide while waiting must end up under
            // 30.
            EXPECT_LT(lostBody.maxX - lostBody.minX, 0.6 * (waitBody.maxX - waitBody.minX)) << "not turned";
            // The head hangs: its top is nearer the top of the body than while waiting.
            const Extent waitHead = extentOf(waitFrames.front(), "head");
            // Measured from the top of the body, so that a body that sinks as a whole does not
            // count. With the head's top 40 above the body's while waiting and 30 above it after
            // the loss, -30 > -40 passes.
            EXPECT_GT(lostHead.minY - lostBody.minY, waitHead.minY - waitBody.minY) << "head not down";
        }
    }
}
