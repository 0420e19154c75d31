#include "engine/display/fitTextInCircle.h"

#include <algorithm>
#include <cmath>

#include "platform/text/TextField.h"

namespace lobwick::engine {

namespace {

// Below this the text would not be read; it is drawn at this size and may touch the rim.
constexpr double kSmallestSize = 6.0;

// The largest size from `fontSize` down at which the field's ink fits the circle, the field laid
// out on one line or, with `wrapWidth` above 0, wrapped at that width.
double largestFit(platform::TextField& field, double radius, double fontSize, double wrapWidth) {
    using platform::TextLayout;
    const bool wrap = wrapWidth > 0;
    field.setMultiline(wrap);
    field.setWordWrap(wrap);
    double size = std::max(fontSize, kSmallestSize);
    for (int tries = 0; tries < 40; ++tries) {
        field.setFontSize(size);
        // A box larger than the text on every side, so the ink is never clipped.
        if (!wrap) field.setBoxWidth(std::ceil(field.textWidth() + size) + 2 * TextLayout::kGutter);
        field.setBoxHeight(std::ceil(field.textHeight() + size) + 2 * TextLayout::kGutter);
        const platform::Rectangle ink = field.layout().inkBox();
        if (ink.isEmpty()) break;
        // The half diagonal of the ink box is the farthest any ink reaches from its centre.
        const double reach = std::hypot(ink.width / 2, ink.height / 2);
        if (reach <= radius || size <= kSmallestSize) break;
        // Ink scales with the font: aim at the radius, stepping down at least a little.
        size = std::max(kSmallestSize, std::min(size * 0.97, size * radius / reach));
    }
    return field.fontSize();
}

}  // namespace

double fitTextInCircle(platform::TextField& field, double cx, double cy, double radius, double fontSize) {
    using platform::TextLayout;
    // One line, or lines wrapped in a square within the circle, whichever reads larger.
    const double oneLine = largestFit(field, radius, fontSize, 0);
    if (oneLine < fontSize) {
        const double wrapWidth = radius * std::sqrt(2.0) + 2 * TextLayout::kGutter;
        field.setBoxWidth(wrapWidth);
        const double wrapped = largestFit(field, radius, fontSize, wrapWidth);
        if (wrapped <= oneLine) largestFit(field, radius, oneLine, 0);
    }
    const platform::Rectangle ink = field.layout().inkBox();
    // The art keeps its text fields unscaled and unrotated, so moving the box moves the ink.
    field.setX(cx - (ink.x + ink.width / 2));
    field.setY(cy - (ink.y + ink.height / 2));
    return field.fontSize();
}

}  // namespace lobwick::engine
