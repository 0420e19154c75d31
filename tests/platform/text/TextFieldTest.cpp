/*
 * Checks a text field as a display object. Its bounds follow the box it was given rather than its
 * text, a change of weight or colour moves its content version, and drawing it into a bitmap
 * leaves pixels of its colour.
 */
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

using namespace lobwick::platform;

namespace {

// Counts fully opaque pixels of exactly this colour, so the blended edges of the letters are left
// out.
int countColour(const BitmapData& b, std::uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.getPixel32(x, y) == (0xFF000000u | rgb)) ++n;
    return n;
}

}  // namespace

TEST(TextField, TheBoxIsTheBoundsAndEveryChangeRedraws) {
    auto parent = std::make_shared<Sprite>();
    auto f = std::make_shared<TextField>();
    parent->addChild(f);
    f->setBoxWidth(120);
    f->setBoxHeight(30);
    f->setX(10);
    f->setText("Break point");
    f->setFontSize(18);
    auto b = f->getBounds(parent.get());
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.width, 120);
    EXPECT_EQ(b.height, 30);
    EXPECT_GT(f->textWidth(), 40);
    EXPECT_LT(f->textWidth(), 120);

    // Tested for being different, not for a certain value, and read again before the second
    // change.
    auto v = f->contentVersion();
    f->setBold(true);
    EXPECT_NE(f->contentVersion(), v);
    v = f->contentVersion();
    f->setTextColor(0x00FF00);
    EXPECT_NE(f->contentVersion(), v);
}

TEST(TextField, DrawsInItsColourAndNothingAtSizeZero) {
    auto f = std::make_shared<TextField>();
    f->setBoxWidth(100);
    f->setBoxHeight(40);
    f->setFontSize(28);
    f->setBold(true);
    f->setText("WIN");
    f->setTextColor(0x0000FF);
    BitmapData shown(100, 40);
    shown.draw(*f);
    EXPECT_GT(countColour(shown, 0x0000FF), 50);

    // Text, colour and box stay as they were, so the size alone must empty the picture.
    f->setFontSize(0);
    BitmapData blank(100, 40);
    blank.draw(*f);
    EXPECT_EQ(BitmapData(100, 40).compare(blank), BitmapData::CompareResult::Equal);
    EXPECT_EQ(f->textWidth(), 0);
}
