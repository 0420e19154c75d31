#pragma once

#include <optional>

#include "engine/display/BitmapFrame.h"
#include "engine/utils/Disposable.h"
#include "platform/display/Bitmap.h"

namespace lobwick::engine {

// A snapshot of vector art at the UI scale, positioned by the art's registration point: x and y
// are where the registration point stands. Unsmoothed, snapped to whole pixels while unscaled.
// Create with std::make_shared (display objects are shared).
class BitmapSprite : public platform::Bitmap, public Disposable {
  public:
    explicit BitmapSprite(const platform::DisplayObjectPtr& source = nullptr, double scale = 1);

    // A snapshot measured now and drawn when its pixels are first used (shown, hit-tested): for a
    // picture that may never be shown. `source` must stay as it is until then.
    static std::shared_ptr<BitmapSprite> drawnWhenUsed(const platform::DisplayObjectPtr& source,
                                                       double scale = 1);

    // The current snapshot; none until the first init.
    const std::optional<BitmapFrame>& image() const { return _image; }

    // Snapshots `source` at scale x the UI scale and keeps the registration point in place. The
    // previous picture is not freed: call dispose first when taking a sprite again.
    virtual void init(const platform::DisplayObjectPtr& source, double scale = 1);

    // Shows a snapshot made elsewhere (see BandedBitmap), keeping the registration point in place.
    // The previous picture is not freed.
    void adopt(BitmapFrame frame);

    // The registration point, read and set the same through any pointer to the sprite; the
    // picture's top-left corner is DisplayObject::x() and y(), the snapshot's offset from it.
    double x() const override;
    double y() const override;
    void setX(double v) override;
    void setY(double v) override;

    // Frees the snapshot's picture.
    void dispose() override;

  protected:
    // As init, but the picture is only measured now and drawn when its pixels are first used, so
    // a picture taken again and again where nobody looks (a headless match) costs its measure only.
    // The source must stay as it is until then, or be taken again.
    void initDeferred(const platform::DisplayObjectPtr& source, double scale);

    std::optional<BitmapFrame> _image;
};

}  // namespace lobwick::engine
