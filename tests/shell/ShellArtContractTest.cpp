// The art the splash, the replay and the black fade create, as the shell reaches it: every class
// exists in the kind the code holds it as, with its text fields, and with bounds the code's
// placement at the stage centre relies on.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/ShippedStrings.h"

namespace lobwick::shell {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

using test::shippedTexts;

TEST(ShellArtContract, EveryClassExistsInTheKindTheShellHoldsIt) {
    struct Contract {
        const char* cls;
        bool timeline;  // App holds the rewind clip as a MovieClip
        std::vector<const char*> texts;
    };
    const Contract contracts[] = {
        {"VantleSplash", false, {}},
        {"TennisSplash", false, {"disclaimer"}},
        {"rewind", true, {"title"}},
        {"TransitionOverlay", false, {}},
    };
    for (const auto& c : contracts) {
        SCOPED_TRACE(c.cls);
        ASSERT_TRUE(ArtLibrary::has(c.cls));
        auto art = ArtLibrary::create(c.cls);
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(art);
        EXPECT_EQ(clip != nullptr, c.timeline);
        auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art);
        ASSERT_TRUE(container);
        for (const char* t : c.texts)
            EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(container->getChildByName(t))) << t;
    }
    // A clip of one frame: the title set on creation is never swapped for another frame's field.
    auto rewind = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::create("rewind"));
    ASSERT_TRUE(rewind);
    EXPECT_EQ(rewind->totalFrames(), 1);
}

TEST(ShellArtContract, FullStagePicturesCoverTheStageAroundTheirOriginAndNoMore) {
    // The 1334x750 stage at scale 1 around the registration point, and the native box the other
    // full-stage art fills: a picture wider than that is baked into a needlessly huge bitmap.
    const Rectangle stage{-667, -375, 1334, 750};
    const Rectangle native{-693, -384, 1386, 768};
    const double bleed = 4;  // a stroke's half width over an edge
    for (const char* cls : {"VantleSplash", "TennisSplash", "TransitionOverlay"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::create(cls);
        const Rectangle b = art->getBounds(art.get());
        EXPECT_LE(b.x, stage.x);
        EXPECT_LE(b.y, stage.y);
        EXPECT_GE(b.x + b.width, stage.x + stage.width);
        EXPECT_GE(b.y + b.height, stage.y + stage.height);
        EXPECT_GE(b.x, native.x - bleed);
        EXPECT_GE(b.y, native.y - bleed);
        EXPECT_LE(b.x + b.width, native.x + native.width + bleed);
        EXPECT_LE(b.y + b.height, native.y + native.height + bleed);
        EXPECT_NEAR(b.x + b.width / 2, 0, bleed);
        EXPECT_NEAR(b.y + b.height / 2, 0, bleed);
    }
}

TEST(ShellArtContract, TheRewindClipIsCentredAndFitsTheSmallestStage) {
    auto clip = ArtLibrary::create("rewind");
    const Rectangle b = clip->getBounds(clip.get());
    // Placed at the stage centre and scaled by the UI scale: centred on its origin, and inside the
    // 960x640 core every device shows.
    EXPECT_NEAR(b.x + b.width / 2, 0, 8);
    EXPECT_NEAR(b.y + b.height / 2, 0, 8);
    EXPECT_LE(b.width, 960);
    EXPECT_LE(b.height, 640);
}

TEST(ShellArtContract, EveryShippedLanguageFitsItsTextField) {
    struct Field {
        const char* cls;
        const char* field;
        const char* textId;
    };
    const Field fields[] = {
        {"TennisSplash", "disclaimer", "disclaimer"},
        {"rewind", "title", "RewindAnimationLabel"},
    };
    for (const auto& [cls, field, textId] : fields) {
        const auto texts = shippedTexts(textId);
        ASSERT_EQ(texts.size(), 3u) << textId;
        for (const auto& [lang, text] : texts) {
            SCOPED_TRACE(std::string(cls) + " " + lang);
            auto art = ArtLibrary::createContainer(cls);
            auto tf = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(field));
            ASSERT_TRUE(tf);
            tf->setText(text);
            EXPECT_FALSE(text.empty());
            EXPECT_LE(tf->textWidth(), tf->boxWidth()) << text;
            EXPECT_LE(tf->textHeight(), tf->boxHeight()) << text;
        }
    }
}

}  // namespace
}  // namespace lobwick::shell
