/*
 * Checks how OverlayBitmap chooses a panel for a message, shrinks text that is too long even for
 * the wide panel, and replaces its picture from one message to the next. Each test fixes the
 * screen with ScopedScreen before it creates the overlay, and calls dispose on the overlay at the
 * end.
 */
#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "engine/display/OverlayBitmap.h"
#include "engine/display/convertDisplayObjectToBitmap.h"

using namespace lobwick::engine;
using namespace lobwick::platform;
using lobwick::tests::display::LiveCount;
using lobwick::tests::display::ScopedScreen;

namespace {

// Bakes a panel on its own at the default scale, as a yardstick for the overlay's picture.
int panelWidth(const char* cls) {
    auto art = ArtLibrary::create(cls);
    return convertDisplayObjectToBitmap(*art).bitmapData->width();
}

TEST(OverlayBitmap, ShortTextOnTheNormalPanelOverflowOnTheWide) {
    ScopedScreen screen(1, 1386, 768);
    const int normal = panelWidth("TextOverlay");
    const int wide = panelWidth("TextOverlayWide");
    // The width is what tells the panels apart below, so the cases mean nothing unless the two
    // differ.
    ASSERT_LT(normal, wide);
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"15-0", normal}, {"DEUCE", normal}, {"CHALLENGE! THE BALL WAS IN BY A WHISKER", wide}};
    auto overlay = std::make_shared<OverlayBitmap>();
    EXPECT_FALSE(overlay->image());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        overlay->showMessage(c.text);
        ASSERT_TRUE(overlay->bitmapData());
        EXPECT_EQ(overlay->bitmapData()->width(), c.width);
    }
    overlay->dispose();
}

TEST(OverlayBitmap, TextTooLongForTheWidePanelIsShrunkToFitAndTheNextOneIsFullSize) {
    ScopedScreen screen(1, 1386, 768);
    auto overlay = std::make_shared<OverlayBitmap>();
    // This is the overlay's own text field, not a copy, so the effect of each showMessage can be
    // read from it.
    auto field = ArtLibrary::textField(*overlay->widePanel(), "message");
    const double fullSize = field->fontSize();
    overlay->showMessage("GAME, SET AND MATCH");
    EXPECT_EQ(field->fontSize(), fullSize);
    const double middle = field->y() + field->textHeight() / 2;
    overlay->showMessage("GAME, SET AND MATCH TO THE PLAYER WITH THE LONGEST NAME OF THE WHOLE TOUR");
    EXPECT_LT(field->fontSize(), fullSize);
    EXPECT_LE(field->textWidth(), field->boxWidth());
    // The lower bound catches shrinking too far: in a box 500 wide the text has to end up between
    // 400 and 500.
    EXPECT_GT(field->textWidth(), 0.8 * field->boxWidth());
    // Smaller text must stay centred on the same line, so y has to move down as the height drops.
    EXPECT_NEAR(field->y() + field->textHeight() / 2, middle, 0.5);
    overlay->showMessage("GAME, SET AND MATCH");
    EXPECT_EQ(field->fontSize(), fullSize);
    EXPECT_NEAR(field->y() + field->textHeight() / 2, middle, 1e-9);
    overlay->dispose();
}

TEST(OverlayBitmap, EachMessageFreesThePreviousPictureAndKeepsThePosition) {
    ScopedScreen screen(2, 1386, 768);
    LiveCount live;
    auto overlay = std::make_shared<OverlayBitmap>();
    overlay->setX(120);
    overlay->setY(-80);
    overlay->showMessage("30-15");
    const auto first = overlay->bitmapData();
    overlay->showMessage("A VERY LONG ANNOUNCEMENT THAT NEEDS THE WIDE PANEL");
    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(overlay->x(), 120);
    EXPECT_EQ(overlay->y(), -80);
    // Two messages were shown, but only the picture of the second is still alive.
    EXPECT_EQ(live.leaked(), 1);
    overlay->dispose();
    EXPECT_EQ(live.leaked(), 0);
}

}  // namespace
