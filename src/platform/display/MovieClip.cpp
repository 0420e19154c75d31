/*
 * Plays a timeline stored as held entries, each covering a run of frame numbers. addFrame builds
 * the entries in order, frameAt finds the one behind a number, and the goto, step and advance
 * methods all end in showFrame, which swaps the children. Changes to the playing state, the length
 * or the rate go through setPlaying, which also updates the flag that tells the stage whether to
 * advance the clip.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace lobwick::platform {

MovieClip::MovieClip() {
    setPlaying(_playing);
}

void MovieClip::addFrame(std::vector<DisplayObjectPtr> children, std::string label, int hold) {
    std::erase(children, nullptr);
    hold = std::max(hold, 1);
    for (const auto& c : children)
        _timeline.insert(c.get());
    // A held frame is one entry, however many timeline frames it fills.
    _frames.push_back({std::move(children), std::move(label), _total + 1, hold});
    // Raised after the entry took its start from the old total: holds of 3 and 2 give starts 1 and
    // 4 and a total of 5.
    _total += hold;
    setPlaying(_playing);
    if (_frames.size() == 1) showFrame(1);
}

const MovieClip::Frame& MovieClip::frameAt(int frame) const {
    // Finds the first entry that starts after the frame, then steps back one: with starts 1 and 4,
    // frame 3 belongs to the first entry. The list must not be empty.
    auto it = std::upper_bound(_frames.begin(), _frames.end(), frame,
                               [](int n, const Frame& f) { return n < f.start; });
    return *(it == _frames.begin() ? it : std::prev(it));
}

int MovieClip::heldFrameStart(int frame) const {
    if (_frames.empty()) return 1;
    return frameAt(std::clamp(frame, 1, totalFrames())).start;
}

std::string MovieClip::currentLabel() const {
    if (_frames.empty()) return {};
    // Starts one past the current entry and steps back before looking, so the current entry is
    // checked first and the first entry last.
    for (auto it = _frames.begin() + (&frameAt(_current) - _frames.data()) + 1; it != _frames.begin();) {
        --it;
        if (!it->label.empty()) return it->label;
    }
    return {};
}

std::string MovieClip::currentFrameLabel() const {
    if (_frames.empty()) return {};
    const Frame& f = frameAt(_current);
    return f.start == _current ? f.label : std::string();
}

int MovieClip::frameOfLabel(std::string_view label) const {
    if (label.empty()) return 0;
    for (const Frame& f : _frames)
        if (f.label == label) return f.start;
    return 0;
}

void MovieClip::gotoAndStop(int frame) {
    setPlaying(false);
    showFrame(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
    if (const int f = frameOfLabel(label)) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
    setPlaying(true);
    // Dropping the leftover time gives the target frame a full period.
    _elapsed = 0;
    showFrame(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    if (const int f = frameOfLabel(label)) gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    setPlaying(false);
    showFrame(_current + 1);
}

void MovieClip::prevFrame() {
    setPlaying(false);
    showFrame(_current - 1);
}

void MovieClip::advance(double seconds) {
    // The negated comparisons also turn away NaN.
    if (!_playing || totalFrames() <= 1 || !(_frameRate > 0) || !(seconds > 0)) return;
    const double period = 1.0 / _frameRate;
    _elapsed += seconds;
    int steps = 0;
    // A small tolerance keeps a 30 fps clip on every other frame of a 60 fps stage.
    while (_elapsed + 1e-9 >= period) {
        _elapsed -= period;
        ++steps;
    }
    // The tolerance can leave a tiny negative remainder.
    if (_elapsed < 0) _elapsed = 0;
    if (steps == 0) return;
    const int n = totalFrames();
    // Counted from 0 for the wrap: frame 4 of 5 plus 3 steps is (3 + 3) % 5 + 1 = 2. The frames
    // between are never shown.
    showFrame((_current - 1 + steps) % n + 1);
}

void MovieClip::showFrame(int frame) {
    if (_frames.empty()) return;
    frame = std::clamp(frame, 1, totalFrames());
    const auto& wanted = frameAt(frame).children;
    std::vector<DisplayObjectPtr> next;
    next.reserve(wanted.size() + children().size());
    // A child listed twice in a frame is placed once, at its first position.
    for (const auto& c : wanted)
        if (std::find(next.begin(), next.end(), c) == next.end()) next.push_back(c);
    for (const auto& c : children())
        if (!_timeline.count(c.get())) next.push_back(c);
    _current = frame;
    replaceChildren(std::move(next));
}

}  // namespace lobwick::platform
