#pragma once

#include "engine/display/BitmapFrame.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"

#include <vector>

namespace lobwick::engine {

// A snapshot of `source` at the best quality, placed by its registration point. The source's own
// transform and colour transform are left out; its children's apply. A negative scale mirrors the
// picture about the registration point.
BitmapFrame convertDisplayObjectToBitmap(const platform::DisplayObject& source, double scaleX = 1,
                                         double scaleY = 1);
// The same picture, measured now and drawn when its pixels are first used: a snapshot nobody
// looks at (a headless match) costs only its measure. The source must not change until then
// except through a new snapshot, which replaces this one.
BitmapFrame convertDisplayObjectToBitmapDeferred(const platform::DisplayObjectPtr& source, double scaleX = 1,
                                                 double scaleY = 1);

// The same picture drawn a band of rows at a time, for a big picture that must not take one frame:
// each step draws the next band; the pixels end as one drawing makes them. The source must not
// change until the last band is drawn.
class BandedBitmap {
  public:
    BandedBitmap(platform::DisplayObjectPtr source, double scaleX, double scaleY, int bands);

    // Draws the next band; true once every band is drawn.
    bool step();
    bool done() const { return _next >= _bands; }
    // Draws what is left and gives the picture.
    BitmapFrame finish();

  private:
    platform::DisplayObjectPtr _source;
    BitmapFrame _frame;
    platform::Matrix _matrix;
    int _bands;
    int _next = 0;
};

// The same picture drawn a few of its parts at a time, for a big picture that must not take one
// frame and that a band of rows would change (a clipped draw of a gradient comes out a little
// different): each step draws the next parts, in drawing order, over the ones before, with the
// others hidden, so the pixels end exactly as one drawing makes them. A part is a child of a
// container that only groups (shown, opaque, untinted, unfiltered, unclipped, drawing nothing of
// its own); the source must not change until the last step.
class SteppedBitmap {
  public:
    SteppedBitmap(platform::DisplayObjectPtr source, double scaleX, double scaleY, int steps);
    // Into `canvas` through `m`, as one draw of the source at the best quality would (a picture of
    // a given size, such as a court at display size); the frame's offsets are 0.
    SteppedBitmap(platform::DisplayObjectPtr source, std::shared_ptr<platform::BitmapData> canvas,
                  const platform::Matrix& m, int steps);

    // Draws the next parts; true once every part is drawn.
    bool step();
    bool done() const { return _next >= _steps; }
    // Draws what is left and gives the picture.
    BitmapFrame finish();

    // Takes the first part's pixels drawn elsewhere (a worker, from a tree of its own holding a
    // copy of that part alone, by convertDisplayObjectToBitmap at this scale) in place of drawing
    // it: the steps go on from the second part. Only before the first step, when the first part is
    // a child of the source itself and `drawn` has this picture's size and place; otherwise false,
    // and nothing is taken.
    bool takeFirstPart(BitmapFrame drawn);

  private:
    platform::DisplayObjectPtr _source;
    BitmapFrame _frame;
    platform::Matrix _matrix;
    // The parts in drawing order, each shown when the steps began.
    std::vector<platform::DisplayObject*> _parts;
    // The parts already drawn before the steps began.
    std::size_t _taken = 0;
    int _steps;
    int _next = 0;
};

}  // namespace lobwick::engine
