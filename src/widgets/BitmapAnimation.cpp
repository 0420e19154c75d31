/*
 * Plays a vector clip as a row of baked bitmaps, choosing the frame by elapsed time and not by
 * counting ticks. prepareClip has to come first, since ticks and jumps draw nothing while there
 * are no frames. Both end in draw, which selects the frame and has place shift the bitmap by that
 * frame's offset. _currentFrame points into the baked frames, so it is cleared whenever they are
 * replaced or freed.
 */
#include "widgets/BitmapAnimation.h"

#include "engine/display/convertClipToBitmaps.h"
#include "engine/utils/ScreenSize.h"

namespace lobwick::widgets {

namespace {
// Sums of frame steps drift from the frame times they add up to: N ticks of 1/fps reach frame N.
constexpr double kTimeSlack = 1e-9;
}  // namespace

BitmapAnimation::BitmapAnimation(platform::Listenable<double> tick)
    : platform::Bitmap(nullptr, platform::PixelSnapping::Auto, false), _tick(std::move(tick)) {}

BitmapAnimation::~BitmapAnimation() = default;

void BitmapAnimation::prepareClip(platform::MovieClip& clip, double fps, double scale) {
    stop();
    // The caller's scale is multiplied by the UI scale: 2 at a UI scale of 1.5 bakes at 3.
    _bitmapFrames = engine::convertClipToBitmaps(clip, fps, scale * engine::ScreenSize::scale);
    _totalFrames = static_cast<unsigned>(_bitmapFrames->frames.size());
    _currentFrame = nullptr;
    animationTime = 0;
    _animationFrame = 0;
}

void BitmapAnimation::play() {
    playing = true;
    // A repeated play keeps the connection it has, so time does not advance twice a tick.
    if (!_ticking.connected()) _ticking = _tick.add(this, &BitmapAnimation::onTick);
}

void BitmapAnimation::stop() {
    playing = false;
    _ticking.disconnect();
}

void BitmapAnimation::showNothing() {
    stop();
    _currentFrame = nullptr;
    setBitmapData(nullptr);
    place();
}

void BitmapAnimation::showTime(double seconds) {
    jumpTo(seconds);
    stop();
}

void BitmapAnimation::playFromTime(double seconds) {
    jumpTo(seconds);
    play();
}

void BitmapAnimation::jumpTo(double seconds) {
    animationTime = seconds;
    if (_totalFrames == 0) return;
    unsigned index = 0;
    // Finds the last frame whose start has been reached, with the first as the floor. For frames
    // at 0, 0.1 and 0.2, a time of 0.15 gives index 1.
    while (index + 1 < _totalFrames && _bitmapFrames->frames[index + 1].time <= seconds + kTimeSlack)
        ++index;
    draw(index);
}

void BitmapAnimation::onTick(double dt) {
    if (_totalFrames == 0) return;
    animationTime += dt;
    // The search goes on from the frame shown, so a long tick can pass over several frames but
    // never goes back.
    unsigned index = _animationFrame;
    while (index + 1 < _totalFrames && _bitmapFrames->frames[index + 1].time <= animationTime + kTimeSlack)
        ++index;
    draw(index);
    // The end is judged by the clip's duration, not by reaching the last frame.
    if (animationTime + kTimeSlack < _bitmapFrames->duration) return;
    if (loop) {
        // Time past the end is dropped: a one-second loop that reaches 1.03 starts again at 0, not
        // at 0.03.
        animationTime = 0;
        draw(0);
        return;
    }
    // Stopping comes before the signal, so a listener that calls play again is not undone.
    stop();
    animationComplete.dispatch();
}

void BitmapAnimation::draw(unsigned index) {
    _animationFrame = index;
    _currentFrame = &_bitmapFrames->frames[index];
    // A frame with the same bitmap skips the set, but place still runs because its offset may
    // differ.
    if (bitmapData() != _currentFrame->bitmapData) setBitmapData(_currentFrame->bitmapData);
    place();
}

void BitmapAnimation::place() {
    const double ox = _currentFrame ? _currentFrame->offsetX : 0;
    const double oy = _currentFrame ? _currentFrame->offsetY : 0;
    Bitmap::setX(_regPointX.value_or(0) + ox);
    Bitmap::setY(_regPointY.value_or(0) + oy);
}

double BitmapAnimation::x() const {
    return _regPointX ? *_regPointX : Bitmap::x();
}

double BitmapAnimation::y() const {
    return _regPointY ? *_regPointY : Bitmap::y();
}

void BitmapAnimation::setX(double v) {
    _regPointX = v;
    Bitmap::setX(v + (_currentFrame ? _currentFrame->offsetX : 0));
}

void BitmapAnimation::setY(double v) {
    _regPointY = v;
    Bitmap::setY(v + (_currentFrame ? _currentFrame->offsetY : 0));
}

void BitmapAnimation::dispose() {
    stop();
    _currentFrame = nullptr;
    // The bitmap lets go of its data before the frames that own it are disposed.
    setBitmapData(nullptr);
    if (_bitmapFrames) _bitmapFrames->dispose();
    _totalFrames = 0;
}

}  // namespace lobwick::widgets
