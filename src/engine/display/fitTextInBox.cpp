/*
 * Shrinks a text field's font step by step until the measured ink fits the box. Each pass lays the
 * text out at the current size, tests the ink against the edges and, if it spills over, sets a
 * smaller size for the next pass to measure.
 */
#include "engine/display/fitTextInBox.h"

#include <algorithm>

#include "platform/text/TextField.h"

namespace lobwick::engine {

namespace {

// A floor for the shrinking only: a field that already starts at or below it keeps its size.
constexpr double kSmallestSize = 6.0;

}  // namespace

double fitTextInBox(platform::TextField& field) {
    using platform::TextLayout;
    // The gutter lies on both sides, hence twice.
    const double innerWidth = field.boxWidth() - 2 * TextLayout::kGutter;
    const double innerHeight = field.boxHeight() - 2 * TextLayout::kGutter;
    // A box with no room inside would drive the wanted size to zero or below, so the font is left
    // as it is.
    if (innerWidth <= 0 || innerHeight <= 0) return field.fontSize();
    // Bounds the work: 24 steps of 0.97 alone bring a size to about 48% of its start, so 20 ends
    // near 9.6.
    for (int tries = 0; tries < 24; ++tries) {
        const platform::Rectangle ink = field.layout().inkBox();
        const double size = field.fontSize();
        // Tested before the fit, since the max below would raise a smaller font up to 6.
        if (ink.isEmpty() || size <= kSmallestSize) break;
        // Half a unit of slack on each tested edge keeps rounding in the layout from costing a
        // step.
        const bool fits = ink.left() >= TextLayout::kGutter - 0.5 &&
                          ink.right() <= field.boxWidth() - TextLayout::kGutter + 0.5 &&
                          ink.bottom() <= field.boxHeight() + 0.5;
        if (fits) break;
        // Ink scales with the font: aim at the box's width, stepping down at least a little.
        const double want = ink.width > innerWidth ? size * innerWidth / ink.width : size;
        // With size 20, ink 150 wide and 100 available, the aim is 13.3. If only the height spills
        // over, the aim stays 20 and the 0.97 step gives 19.4.
        field.setFontSize(std::max(kSmallestSize, std::min(size * 0.97, want)));
    }
    return field.fontSize();
}

}  // namespace lobwick::engine
