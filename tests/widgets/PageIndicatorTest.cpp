/*
 * Checks where the page dots and the highlight stand, directly on the widget and without running a
 * frame. Each case opens its own ScopedScreen first, as positions are expected in scaled units.
 */
#include <gtest/gtest.h>

#include "engine/display/DisplayTestSupport.h"
#include "widgets/PageIndicator.h"

using namespace lobwick;
using lobwick::tests::display::ScopedScreen;

namespace {

TEST(PageIndicator, DotsStand26UnitsApartAndTheHighlightFollowsThePage) {
    struct Case {
        int pages;
        double scale;
        std::vector<double> origins;  // art units
    };
    // The row is centred by its full width, 26 units a dot, and a dot's x is its left edge: 26 *
    // (i - pages / 2). Five pages start at -65 and end at 39; at scale 2 the first stands at -130.
    const Case cases[] = {
        {5, 2, {-65, -39, -13, 13, 39}},
        {5, 1, {-65, -39, -13, 13, 39}},
        {1, 1.5, {-13}},
        {2, 1, {-26, 0}},
    };
    for (const Case& c : cases) {
        ScopedScreen screen(c.scale, 1334, 750);
        widgets::PageIndicator dots(c.pages);
        // Checked first, as the loop indexes the dots by the length of the expected list.
        ASSERT_EQ(dots.indicators().size(), c.origins.size());
        for (std::size_t i = 0; i < c.origins.size(); ++i) {
            EXPECT_DOUBLE_EQ(dots.indicators()[i]->x(), c.origins[i] * c.scale)
                << c.pages << " pages, dot " << i;
            EXPECT_DOUBLE_EQ(dots.indicators()[i]->y(), 0);
        }
        EXPECT_EQ(dots.currentPage(), 0);
        EXPECT_DOUBLE_EQ(dots.highlight()->x(), c.origins[0] * c.scale);
        // The highlight is drawn above every dot.
        EXPECT_EQ(dots.getChildIndex(dots.highlight().get()), dots.numChildren() - 1);
        dots.dispose();
    }
}

TEST(PageIndicator, SetPageMovesTheHighlightOnlyOnAChange) {
    ScopedScreen screen(2, 1334, 750);
    widgets::PageIndicator dots(5);
    dots.setPage(2);
    EXPECT_EQ(dots.currentPage(), 2);
    EXPECT_DOUBLE_EQ(dots.highlight()->x(), -13 * 2);
    // Moved by hand: a repeat of the current page leaves it where it is.
    dots.highlight()->setX(999);
    dots.setPage(2);
    EXPECT_DOUBLE_EQ(dots.highlight()->x(), 999);
    // The last of five pages: 39 units, so 78 at scale 2. Going back to page 0 afterwards shows
    // the highlight moves both ways.
    dots.setPage(4);
    EXPECT_DOUBLE_EQ(dots.highlight()->x(), 39 * 2);
    dots.setPage(0);
    EXPECT_DOUBLE_EQ(dots.highlight()->x(), -65 * 2);
    dots.dispose();
}

}  // namespace
