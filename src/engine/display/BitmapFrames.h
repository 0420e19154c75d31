#pragma once

#include <vector>

#include "engine/display/BitmapFrame.h"
#include "engine/utils/Disposable.h"

namespace lobwick::engine {

// A baked timeline: frames in increasing time (the first at 0); neighbours may share a picture.
class BitmapFrames : public Disposable {
  public:
    BitmapFrames() = default;
    BitmapFrames(std::vector<BitmapFrame> frames_, double duration_)
        : frames(std::move(frames_)), duration(duration_) {}

    std::vector<BitmapFrame> frames;
    double duration = 0;  // seconds

    // Keeps every picture trimmed instead (TrimmedPicture), frames that shared a picture sharing its
    // trimmed form; the pictures are let go. What is drawn stays the same. `deflate` keeps the
    // trimmed pixels deflated too.
    void trim(bool deflate = false);
    // Frees every picture now (a shared one once) and empties the list.
    void dispose() override;
};

}  // namespace lobwick::engine
