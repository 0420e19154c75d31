#pragma once

#include "engine/display/BitmapFrames.h"
#include "engine/utils/Disposable.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <optional>

namespace lobwick::widgets {

// A vector clip baked once into bitmap frames and played on the UI clock. x and y are the clip's
// registration point, wherever the frame's bitmap lies. Create with std::make_shared.
class BitmapAnimation : public platform::Bitmap, public engine::Disposable {
  public:
    explicit BitmapAnimation(platform::Listenable<double> tick);
    ~BitmapAnimation() override;
    BitmapAnimation(const BitmapAnimation&) = delete;
    BitmapAnimation& operator=(const BitmapAnimation&) = delete;

    // Bakes every frame at scale x the UI scale; shows nothing yet.
    void prepareClip(platform::MovieClip& clip, double fps, double scale = 1);

    void play();
    // The frame shown stays.
    void stop();
    void showNothing();
    void showFirstFrame() { showTime(0); }
    void showTime(double seconds);
    void playFromStart() { playFromTime(0); }
    void playFromTime(double seconds);

    double x() const override;
    double y() const override;
    void setX(double v) override;
    void setY(double v) override;

    // Stops and frees every baked frame.
    void dispose() override;

    const std::shared_ptr<engine::BitmapFrames>& bitmapFrames() const { return _bitmapFrames; }
    unsigned totalFrames() const { return _totalFrames; }
    unsigned animationFrame() const { return _animationFrame; }
    // None before the first frame is drawn and after showNothing.
    const engine::BitmapFrame* currentFrame() const { return _currentFrame; }

    double animationTime = 0;  // seconds since the start of the clip
    bool loop = false;
    bool playing = false;
    platform::Signal<> animationComplete;

  private:
    void onTick(double dt);
    void jumpTo(double seconds);
    void draw(unsigned index);
    void place();

    std::shared_ptr<engine::BitmapFrames> _bitmapFrames;
    unsigned _totalFrames = 0;
    const engine::BitmapFrame* _currentFrame = nullptr;
    platform::Listenable<double> _tick;
    platform::ScopedConnection _ticking;
    std::optional<double> _regPointX;
    std::optional<double> _regPointY;
    unsigned _animationFrame = 0;
};

}  // namespace lobwick::widgets
