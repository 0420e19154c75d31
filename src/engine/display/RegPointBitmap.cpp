/*
 * Places a picture at a registration point plus an offset: either half can change alone, and their
 * sum is passed to the base bitmap each time. A frame brings ready pixels or a trimmed picture.
 * With a trimmed one the base holds no pixels until renderContent unpacks them, and contentBounds
 * answers from the trimmed size meanwhile.
 */
#include "engine/display/RegPointBitmap.h"

namespace lobwick::engine {

void RegPointBitmap::setX(double v) {
    _regPointX = v;
    // A point at 100 with offset -20 puts the left edge at 80; x() still answers 100.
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

void RegPointBitmap::show(const BitmapFrame& frame) {
    if (frame.bitmapData || !frame.trimmed) {
        _trimmed.reset();
        setBitmapData(frame.bitmapData);
    } else if (frame.trimmed != _trimmed) {
        // The same trimmed picture shown again skips this branch, so pixels already unpacked are
        // kept.
        _trimmed = frame.trimmed;
        _unpacked = false;
        setBitmapData(nullptr);
    }
    setOffsetX(frame.offsetX);
    setOffsetY(frame.offsetY);
}

bool RegPointBitmap::shows(const BitmapFrame& frame) const {
    const bool picture = frame.bitmapData || !frame.trimmed ? !_trimmed && bitmapData() == frame.bitmapData
                                                            : _trimmed == frame.trimmed;
    return picture && _offsetX == frame.offsetX && _offsetY == frame.offsetY;
}

platform::Rectangle RegPointBitmap::contentBounds() const {
    if (_trimmed && !_unpacked)
        return {0, 0, static_cast<double>(_trimmed->width()), static_cast<double>(_trimmed->height())};
    return Bitmap::contentBounds();
}

void RegPointBitmap::renderContent(platform::RenderContext& ctx) const {
    if (_trimmed && !_unpacked) {
        // Drawing is the first use of the pixels; the container itself is never const.
        const_cast<RegPointBitmap*>(this)->setBitmapData(_trimmed->unpack());
        _unpacked = true;
    }
    Bitmap::renderContent(ctx);
}

void RegPointBitmap::dispose() {
    _trimmed.reset();
    if (bitmapData()) bitmapData()->dispose();
}

}  // namespace lobwick::engine
