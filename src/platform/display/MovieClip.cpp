#include "platform/display/MovieClip.h"

#include <algorithm>
#include <unordered_set>

namespace lobwick::platform {

MovieClip::MovieClip() = default;

void MovieClip::addFrame(std::vector<DisplayObjectPtr> children, std::string label) {
    std::erase(children, nullptr);
    _frames.push_back({std::move(children), std::move(label)});
    if (_frames.size() == 1) showFrame(1);
}

std::string MovieClip::currentLabel() const {
    for (int f = _current; f >= 1 && f <= static_cast<int>(_frames.size()); --f)
        if (!_frames[static_cast<std::size_t>(f - 1)].label.empty())
            return _frames[static_cast<std::size_t>(f - 1)].label;
    return {};
}

std::string MovieClip::currentFrameLabel() const {
    if (_current < 1 || _current > static_cast<int>(_frames.size())) return {};
    return _frames[static_cast<std::size_t>(_current - 1)].label;
}

int MovieClip::frameOfLabel(std::string_view label) const {
    for (std::size_t i = 0; i < _frames.size(); ++i)
        if (!label.empty() && _frames[i].label == label) return static_cast<int>(i) + 1;
    return 0;
}

void MovieClip::gotoAndStop(int frame) {
    _playing = false;
    showFrame(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
    if (const int f = frameOfLabel(label)) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
    _playing = true;
    _elapsed = 0;
    showFrame(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    if (const int f = frameOfLabel(label)) gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    _playing = false;
    showFrame(_current + 1);
}

void MovieClip::prevFrame() {
    _playing = false;
    showFrame(_current - 1);
}

void MovieClip::advance(double seconds) {
    if (!_playing || totalFrames() <= 1 || !(_frameRate > 0) || !(seconds > 0)) return;
    const double period = 1.0 / _frameRate;
    _elapsed += seconds;
    int steps = 0;
    // A small tolerance keeps a 30 fps clip on every other frame of a 60 fps stage.
    while (_elapsed + 1e-9 >= period) {
        _elapsed -= period;
        ++steps;
    }
    if (_elapsed < 0) _elapsed = 0;
    if (steps == 0) return;
    const int n = totalFrames();
    showFrame((_current - 1 + steps) % n + 1);
}

void MovieClip::showFrame(int frame) {
    if (_frames.empty()) return;
    frame = std::clamp(frame, 1, totalFrames());
    std::unordered_set<const DisplayObject*> timeline;
    for (const auto& f : _frames)
        for (const auto& c : f.children)
            timeline.insert(c.get());
    const auto& wanted = _frames[static_cast<std::size_t>(frame - 1)].children;
    std::vector<DisplayObjectPtr> next;
    next.reserve(wanted.size() + children().size());
    for (const auto& c : wanted)
        if (std::find(next.begin(), next.end(), c) == next.end()) next.push_back(c);
    for (const auto& c : children())
        if (!timeline.count(c.get())) next.push_back(c);
    _current = frame;
    replaceChildren(std::move(next));
}

}  // namespace lobwick::platform
