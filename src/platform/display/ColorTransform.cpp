/*
 * Recolours single unpremultiplied pixels by a multiplier and an offset per channel, and combines
 * such transforms into one. Stored values are not limited to a range; clamping happens only when a
 * pixel or a packed colour is produced.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace lobwick::platform {

namespace {
// Rounds halves up before clamping: 255 at multiplier 0.5 gives 127.5, stored as 128.
std::uint32_t channel(std::uint32_t v, double mul, double off) {
    const double r = std::floor(static_cast<double>(v) * mul + off + 0.5);
    return static_cast<std::uint32_t>(std::clamp(r, 0.0, 255.0));
}
}  // namespace

ColorTransform ColorTransform::tint(std::uint32_t rgb) {
    ColorTransform t;
    t.setColor(rgb);
    return t;
}

std::uint32_t ColorTransform::color() const {
    auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
}

// The alpha multiplier and offset are left as they were.
void ColorTransform::setColor(std::uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

// Offsets are updated before multipliers, so an object can be concatenated with itself. Doubling
// plus 10, followed by halving plus 5, gives multiplier 1 and offset 10 * 0.5 + 5 = 10.
ColorTransform& ColorTransform::concat(const ColorTransform& o) {
    redOffset = redOffset * o.redMultiplier + o.redOffset;
    greenOffset = greenOffset * o.greenMultiplier + o.greenOffset;
    blueOffset = blueOffset * o.blueMultiplier + o.blueOffset;
    alphaOffset = alphaOffset * o.alphaMultiplier + o.alphaOffset;
    redMultiplier *= o.redMultiplier;
    greenMultiplier *= o.greenMultiplier;
    blueMultiplier *= o.blueMultiplier;
    alphaMultiplier *= o.alphaMultiplier;
    return *this;
}

bool ColorTransform::isIdentity() const {
    return *this == ColorTransform{};
}

// Also true for the identity; a nonzero alpha offset makes it false.
bool ColorTransform::isAlphaOnly() const {
    ColorTransform t = *this;
    t.alphaMultiplier = 1;
    return t.isIdentity();
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    const std::uint32_t a = channel(argb >> 24, alphaMultiplier, alphaOffset);
    const std::uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    const std::uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    const std::uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace lobwick::platform
