#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/display/Sprite.h"

namespace lobwick::platform {

// A timeline: frames numbered from 1, each a list of children and an optional label. Changing frame
// swaps the timeline's children at once (children added by code stay above them). A playing clip
// advances at its own frame rate on the stage's frames and loops after its last frame.
class MovieClip : public Sprite {
  public:
    MovieClip();

    // Loader API: appends a frame that fills `hold` timeline frames (at least 1) with one list of
    // children; the label belongs to the first of them. The same child object may appear in several
    // frames and keeps its state across them.
    void addFrame(std::vector<DisplayObjectPtr> children, std::string label = {}, int hold = 1);

    int currentFrame() const { return _current; }
    int totalFrames() const { return _total < 1 ? 1 : _total; }
    // The first timeline frame of the held frame that shows `frame`: two frames with the same start
    // show the very same children.
    int heldFrameStart(int frame) const;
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
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    bool isPlaying() const { return _playing; }
    void nextFrame();
    void prevFrame();

    double frameRate() const { return _frameRate; }
    void setFrameRate(double fps) {
        _frameRate = fps;
        setPlaying(_playing);
    }

    // Moves the timeline on by `seconds` of stage time (called by the stage on every frame).
    void advance(double seconds);

  private:
    struct Frame {
        std::vector<DisplayObjectPtr> children;
        std::string label;
        int start = 1;  // first timeline frame
        int hold = 1;
    };
    void showFrame(int frame);
    // The stage moves a clip on only while it plays more than one frame at a rate.
    void setPlaying(bool playing) {
        _playing = playing;
        setAdvancesWithFrames(_playing && _total > 1 && _frameRate > 0);
    }
    const Frame& frameAt(int frame) const;

    std::vector<Frame> _frames;
    int _total = 0;
    // Every child any frame shows, so that children added by code can be told apart.
    std::unordered_set<const DisplayObject*> _timeline;
    int _current = 1;
    bool _playing = true;
    double _frameRate = 30;
    double _elapsed = 0;
};

}  // namespace lobwick::platform
