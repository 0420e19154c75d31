#include <gtest/gtest.h>

#include <memory>

#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"

using namespace lobwick::platform;

// The three looks of the standard button carry the two single-line label layers its maker fills.
TEST(StandardButtonArt, EachLookHasTwoSingleLineLabelsThatFitAShortLabel) {
    for (const char* cls : {"StandardButtonUp", "StandardButtonDown", "StandardButtonGrey"}) {
        SCOPED_TRACE(cls);
        LogCapture logs;
        ASSERT_TRUE(ArtLibrary::has(cls));
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(ArtLibrary::create(cls));
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(logs.count(LogLevel::Error), 0u);
        for (const char* name : {"label1", "label2"}) {
            auto f = std::dynamic_pointer_cast<TextField>(art->getChildByName(name));
            ASSERT_NE(f, nullptr) << name;
            EXPECT_FALSE(f->multiline());
            EXPECT_GT(f->fontSize(), 0);
            f->setText("PLAY");
            EXPECT_LT(f->textWidth(), f->width() - 3);
            f->setText("CONTINUE THE TOURNAMENT");
            EXPECT_GT(f->textWidth(), f->width() - 3);  // long labels need the maker's shrinking
        }
        // Registration point at the centre of the button.
        auto b = art->getBounds(art.get());
        EXPECT_NEAR(b.x + b.width / 2, 0, 4);
        EXPECT_NEAR(b.y + b.height / 2, 0, 6);
    }
}
