/*
 * Shows a snapshot of a display object while x and y speak of its registration point. The base
 * class stores the top-left corner, and the four accessors add or take off the offset held in
 * _image. Whatever replaces _image must therefore read the position before and set it again after.
 */
#include "engine/display/BitmapSprite.h"

#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"

namespace lobwick::engine {

BitmapSprite::BitmapSprite(const platform::DisplayObjectPtr& source, double scale)
    : platform::Bitmap(nullptr, platform::PixelSnapping::Auto, false) {
    // Not the virtual init: a subclass runs its own from its constructor.
    if (source) BitmapSprite::init(source, scale);
}

std::shared_ptr<BitmapSprite> BitmapSprite::drawnWhenUsed(const platform::DisplayObjectPtr& source,
                                                          double scale) {
    auto sprite = std::make_shared<BitmapSprite>();
    sprite->initDeferred(source, scale);
    return sprite;
}

void BitmapSprite::init(const platform::DisplayObjectPtr& source, double scale) {
    // Read while the old offset still applies. With the point at 100 and an offset of -20 the left
    // edge is 80; a new offset of -30 moves the edge to 70, and x() still gives 100.
    const double regX = x();
    const double regY = y();
    const double s = scale * ScreenSize::scale;
    _image = convertDisplayObjectToBitmap(*source, s, s);
    setBitmapData(_image->bitmapData);
    setX(regX);
    setY(regY);
}

void BitmapSprite::adopt(BitmapFrame frame) {
    const double regX = x();
    const double regY = y();
    _image = std::move(frame);
    setBitmapData(_image->bitmapData);
    setX(regX);
    setY(regY);
}

void BitmapSprite::initDeferred(const platform::DisplayObjectPtr& source, double scale) {
    const double regX = x();
    const double regY = y();
    const double s = scale * ScreenSize::scale;
    _image = convertDisplayObjectToBitmapDeferred(source, s, s);
    setBitmapData(_image->bitmapData);
    setX(regX);
    setY(regY);
}

double BitmapSprite::x() const {
    return DisplayObject::x() - (_image ? _image->offsetX : 0);
}
double BitmapSprite::y() const {
    return DisplayObject::y() - (_image ? _image->offsetY : 0);
}
void BitmapSprite::setX(double v) {
    Bitmap::setX(v + (_image ? _image->offsetX : 0));
}
void BitmapSprite::setY(double v) {
    Bitmap::setY(v + (_image ? _image->offsetY : 0));
}

// _image itself stays, so its offset still counts and x() and y() keep their values.
void BitmapSprite::dispose() {
    if (_image && _image->bitmapData) _image->bitmapData->dispose();
}

}  // namespace lobwick::engine
