#include "engine/display/RegPointBitmap.h"

namespace lobwick::engine {

void RegPointBitmap::setX(double v) {
    _regPointX = v;
    Bitmap::setX(_regPointX + _offsetX);
}

void RegPointBitmap::setY(double v) {
    _regPointY = v;
    Bitmap::setY(_regPointY + _offsetY);
}

void RegPointBitmap::setOffsetX(double v) {
    _offsetX = v;
    Bitmap::setX(_regPointX + _offsetX);
}

void RegPointBitmap::setOffsetY(double v) {
    _offsetY = v;
    Bitmap::setY(_regPointY + _offsetY);
}

void RegPointBitmap::dispose() {
    if (bitmapData()) bitmapData()->dispose();
}

}  // namespace lobwick::engine
