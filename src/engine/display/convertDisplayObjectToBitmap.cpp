#include "engine/display/convertDisplayObjectToBitmap.h"

#include <algorithm>
#include <cmath>

#include "engine/display/drawWithQuality.h"

namespace lobwick::engine {

namespace {

int pictureSide(double extent, double scale) {
    // Measured on the absolute scaled extent: a mirrored snapshot is exactly as wide as a plain one.
    const double side = std::trunc(std::abs(extent * scale) + 1);
    return side < 1 ? 1 : static_cast<int>(std::min(side, 16384.0));
}

// The scaled edge that becomes the picture's top-left: the far edge when the axis is mirrored.
double leadingEdge(double low, double high, double scale) {
    return scale < 0 ? high * scale : low * scale;
}

}  // namespace

BitmapFrame convertDisplayObjectToBitmap(const platform::DisplayObject& source, double scaleX,
                                         double scaleY) {
    const platform::Rectangle b = source.getBounds(&source);
    auto picture = platform::BitmapData::create(pictureSide(b.width, scaleX), pictureSide(b.height, scaleY));
    const double offsetX = leadingEdge(b.left(), b.right(), scaleX);
    const double offsetY = leadingEdge(b.top(), b.bottom(), scaleY);
    platform::Matrix m = platform::Matrix::scaling(scaleX, scaleY);
    m.translate(-offsetX, -offsetY);
    drawWithQuality(*picture, source, m, platform::Quality::Best);
    return BitmapFrame(0, std::move(picture), offsetX, offsetY);
}

}  // namespace lobwick::engine
