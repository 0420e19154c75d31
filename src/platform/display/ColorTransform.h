#pragma once

#include <cstdint>

namespace lobwick::platform {

// Per-channel multiplier and offset (offsets in 0..255 units), applied to unpremultiplied colour:
// c' = clamp(c * multiplier + offset).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // Multipliers 0 and offsets from 0xRRGGBB: paints in one colour and keeps the alpha.
    static ColorTransform tint(std::uint32_t rgb);

    // The colour (0xRRGGBB) that offsets alone give; setting it zeroes the colour multipliers.
    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);

    // This transform applied first, then `outer`.
    ColorTransform& concat(const ColorTransform& outer);

    bool isIdentity() const;
    // Only the alpha multiplier differs from identity: plain opacity.
    bool isAlphaOnly() const;

    // One unpremultiplied 0xAARRGGBB pixel.
    std::uint32_t apply(std::uint32_t argb) const;

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace lobwick::platform
