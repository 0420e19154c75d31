#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"

namespace lobwick::platform {

// A timeline: frames numbered from 1, each a list of children and an optional label. Changing frame
// swaps the timeline's children at once (children added by code stay above them). A playing clip
// advances at its own frame rate on the stage's frames and loops after its last frame.
class MovieClip : public Sprite {
  public:
    MovieClip();

    // Loader API: appends a frame. The same child object may appear in several frames and keeps its
    // state across them.
    void addFrame(std::vector<DisplayObjectPtr> children, std::string label = {});

    int currentFrame() const { return _current; }
    int totalFrames() const { return _frames.empty() ? 1 : static_cast<int>(_frames.size()); }
    // The label of the current frame or of the nearest labelled frame before it ("" when none).
    std::string currentLabel() const;
    // Only the current frame's own label.
    std::string currentFrameLabel() const;
    // The frame carrying `label`, or 0.
    int frameOfLabel(std::string_view label) const;

    // Frame numbers are clamped to the timeline; an unknown label leaves the clip as it is.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play() { _playing = true; }
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    void nextFrame();
    void prevFrame();

    double frameRate() const { return _frameRate; }
    void setFrameRate(double fps) { _frameRate = fps; }

    // Moves the timeline on by `seconds` of stage time (called by the stage on every frame).
    void advance(double seconds);

  private:
    struct Frame {
        std::vector<DisplayObjectPtr> children;
        std::string label;
    };
    void showFrame(int frame);

    std::vector<Frame> _frames;
    int _current = 1;
    bool _playing = true;
    double _frameRate = 30;
    double _elapsed = 0;
};

}  // namespace lobwick::platform
