// The art as the toolkit reaches it at run time: the classes exist and their named children are of
// the kinds the code casts them to. (The SVG-level contract of every art class lives in tests/tools.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/AnimationNames.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

using namespace lobwick::engine;
using namespace lobwick::platform;

namespace {

// False when art is null or not a container, and when the child is not a TextField, because
// dynamic_pointer_cast gives an empty pointer for the wrong type. The container cast comes first,
// as the child is looked up on its result.
bool isText(const DisplayObjectPtr& art, const char* name) {
    auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(art);
    return c && std::dynamic_pointer_cast<TextField>(c->getChildByName(name));
}

// A missing class ends the test at the ASSERT, before create is called for it. A missing field is
// only recorded, so one run lists all the fields a class lacks, each as class/field, such as
// Tutorial5/messageb.
TEST(ArtContract, ToolkitArtHasItsTextFields) {
    const std::pair<const char*, std::vector<const char*>> classes[] = {
        {"StandardButtonUp", {"label1", "label2"}},
        {"StandardButtonDown", {"label1", "label2"}},
        {"StandardButtonGrey", {"label1", "label2"}},
        {"TextOverlay", {"message"}},
        {"TextOverlayWide", {"message"}},
        {"Tutorial1", {"message", "instruction"}},
        {"Tutorial2", {"message", "instruction"}},
        {"Tutorial3", {"message", "instruction"}},
        {"Tutorial4", {"message", "instruction"}},
        {"Tutorial5", {"message", "messageb", "instruction"}},
    };
    for (const auto& [cls, fields] : classes) {
        ASSERT_TRUE(ArtLibrary::has(cls)) << cls;
        auto art = ArtLibrary::create(cls);
        for (const char* f : fields)
            EXPECT_TRUE(isText(art, f)) << cls << "/" << f;
    }
    EXPECT_TRUE(ArtLibrary::has("Vignette"));
}

// The tutorial's swipe hints stay live clips that play their own animation.
TEST(ArtContract, TheSwipeHintsArePlayingTimelines) {
    // The clips are examined straight from create, with no call to play, so they have to be
    // running from the start. With a single frame there would be nothing to animate.
    for (const char* cls : {"TutorialSwipe", "TutorialSwipeDown"}) {
        auto clip = std::dynamic_pointer_cast<MovieClip>(ArtLibrary::create(cls));
        ASSERT_TRUE(clip) << cls;
        EXPECT_GT(clip->totalFrames(), 1) << cls;
        EXPECT_TRUE(clip->isPlaying()) << cls;
    }
}

// Joins ten venue names with two end digits, which makes 20 lookups, such as Park1 and Park2. A
// missing class does not stop the loop, so all of them are reported together.
TEST(ArtContract, EveryCourtClassExists) {
    for (const char* venue : {"Training", "Park", "Wimbledon", "RolandGarros", "MelbournePark",
                              "FlushingMeadows", "Masters", "Madrid", "ParkGrass", "Queens"})
        for (const char* end : {"1", "2"})
            EXPECT_TRUE(ArtLibrary::has(std::string(venue) + end)) << venue << end;
}

// Every player class is a timeline whose dressed children are timelines carrying the styles'
// frame labels, as the baker moves them.
TEST(ArtContract, PlayerClipsAreTimelinesWithLabelledDressing) {
    // DressedClip in AnimationCreatorTest.cpp puts these same labels on its hair and hat. Note
    // that none is a label like the others: a bare head needs a frame of its own.
    const std::vector<std::string> hairStyles = {"ponytail", "short", "medium", "mullet", "spiky",
                                                 "curly",    "bald",  "bun",    "plait",  "big"};
    const std::vector<std::string> headGear = {"cap", "visor", "band", "none"};
    const char* suffixes[] = {"Wait",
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
    // Two sexes, two ends and 21 suffixes make 84 combinations, and leaving out Backhand2 for the
    // two near players gives 82. Comparing the count at the end catches a suffix lost from the
    // list.
    int classes = 0;
    for (const char* sex : {"Male", "Female"})
        for (const char* end : {"Near", "Far"})
            for (const char* suffix : suffixes) {
                // A two-handed player at the near end strikes with Backhand1, so this clip is not
                // needed there. PrepareBackhand2 is used at both ends and is not skipped.
                if (std::string(end) == "Near" && std::string(suffix) == "Backhand2") continue;
                const std::string cls = std::string(sex) + end + suffix;
                SCOPED_TRACE(cls);
                ++classes;
                auto clip = std::dynamic_pointer_cast<MovieClip>(ArtLibrary::create(cls));
                ASSERT_TRUE(clip);
                // The first frame is enough here: every frame's parts are checked on the files.
                clip->gotoAndStop(1);
                std::vector<std::pair<const char*, const std::vector<std::string>*>> dressed = {
                    {"hair", &hairStyles}, {"hat", &headGear}};
                // Male clips have one more child, named mullet, and it must carry the whole list
                // of hair labels, not just its own.
                if (std::string(sex) == "Male") dressed.push_back({"mullet", &hairStyles});
                for (const auto& [child, labels] : dressed) {
                    auto part = std::dynamic_pointer_cast<MovieClip>(clip->getChildByName(child));
                    ASSERT_TRUE(part) << child;
                    // Frames count from 1, as in gotoAndStop(1) above, so 0 is free to stand for a
                    // label that is not there.
                    for (const auto& l : *labels)
                        EXPECT_NE(part->frameOfLabel(l), 0) << child << " " << l;
                }
                auto racket =
                    std::dynamic_pointer_cast<DisplayObjectContainer>(clip->getChildByName("racket"));
                // Has to stop the test here, since the next two lines call through the pointer and
                // it is null when the child is no container.
                ASSERT_TRUE(racket);
                EXPECT_TRUE(racket->getChildByName("highlight"));
                EXPECT_TRUE(racket->getChildByName("lowlight"));
            }
    EXPECT_EQ(classes, 82);
}

}  // namespace
