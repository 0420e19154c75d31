/*
 * Positions a bitmap by its centre: the base class keeps the top-left corner, and half the current
 * picture's size is added or taken off at each call. A picture 5 wide set to x 10 has its left
 * edge at 7.5; without a picture both halves are 0.
 */
#include "engine/display/CenteredBitmap.h"

namespace lobwick::engine {

double CenteredBitmap::halfWidth() const {
    return bitmapData() ? bitmapData()->width() / 2.0 : 0;
}
double CenteredBitmap::halfHeight() const {
    return bitmapData() ? bitmapData()->height() / 2.0 : 0;
}

double CenteredBitmap::x() const {
    return DisplayObject::x() + halfWidth();
}
double CenteredBitmap::y() const {
    return DisplayObject::y() + halfHeight();
}
void CenteredBitmap::setX(double v) {
    Bitmap::setX(v - halfWidth());
}
void CenteredBitmap::setY(double v) {
    Bitmap::setY(v - halfHeight());
}

void CenteredBitmap::dispose() {
    if (bitmapData()) bitmapData()->dispose();
}

}  // namespace lobwick::engine
