/*
 * Builds dialog and close buttons under a scoped screen and compares their baked pictures, sizes
 * and states, so that a label, a scale or a language string that failed to reach the bitmap would
 * show.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "engine/display/DisplayTestSupport.h"
#include "widgets/CloseButton.h"
#include "widgets/DialogButton.h"

namespace lobwick::widgets {
namespace {

using R = platform::BitmapData::CompareResult;

TEST(DialogButton, BakesItsLabelledArtAtThePlaceholdersScale) {
    tests::display::ScopedScreen screen(1.5, 1386 * 1.5, 768 * 1.5);
    DialogButton plain("RATE NOW");
    DialogButton wide("RATE NOW", 2);
    DialogButton other("NOT NOW");
    EXPECT_EQ(wide.label, "RATE NOW");
    // Drawn at the button's scale times the UI scale, both states alike.
    EXPECT_NEAR(wide.width() / plain.width(), 2, 0.05);
    // The down state is measured on its own, as a wrong scale there need not show in the button's
    // width.
    auto down = std::dynamic_pointer_cast<engine::BitmapSprite>(wide.downState());
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->width() / plain.width(), 2, 0.05);
    // Both have the default scale, so the label is what makes the pictures differ.
    EXPECT_NE(tests::widgets::picture(plain)->compare(*tests::widgets::picture(other)), R::Equal);
    // Centred on its registration point, as the placeholders it replaces.
    const auto bounds = plain.getBounds(&plain);
    EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 4);
}

TEST(CloseButton, ShowsTheCloseLabelOfTheLanguage) {
    tests::display::ScopedScreen screen(1, 1386, 768);
    tests::widgets::FakeStrings strings;
    strings.texts = {{"closeButton", "FERMER"}};
    CloseButton french;
    // The text is swapped after french is built, which has to keep the picture of the label it
    // read then.
    strings.texts = {{"closeButton", "CERRAR"}};
    CloseButton spanish;
    EXPECT_NE(tests::widgets::picture(french)->compare(*tests::widgets::picture(spanish)), R::Equal);
    EXPECT_NE(french.upState(), french.downState());
    EXPECT_TRUE(french.hitTestState());
}

}  // namespace
}  // namespace lobwick::widgets
