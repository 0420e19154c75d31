#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "engine/display/OverlayBitmap.h"
#include "engine/display/convertDisplayObjectToBitmap.h"

using namespace lobwick::engine;
using namespace lobwick::platform;
using lobwick::tests::display::LiveCount;
using lobwick::tests::display::ScopedScreen;

namespace {

int panelWidth(const char* cls) {
    auto art = ArtLibrary::create(cls);
    return convertDisplayObjectToBitmap(*art).bitmapData->width();
}

TEST(OverlayBitmap, ShortTextOnTheNormalPanelOverflowOnTheWide) {
    ScopedScreen screen(1, 1386, 768);
    const int normal = panelWidth("TextOverlay");
    const int wide = panelWidth("TextOverlayWide");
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
    EXPECT_EQ(live.leaked(), 1);
    overlay->dispose();
    EXPECT_EQ(live.leaked(), 0);
}

}  // namespace
