/*
 * Each tick adds its time and one frame to running totals; once a second has gathered, the text is
 * rewritten and both totals restart. Every counted tick also re-anchors the counter to the stage's
 * corner and moves it back to the last child index if a sibling has taken it.
 */
#include "app/Stats.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace lobwick {

namespace {

// Kilobytes of a /proc/self/status line ("VmRSS", "VmHWM"); 0 when unreadable.
double statusKb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    // The colon check rejects longer names sharing the prefix; stod skips padding and stops at the
    // unit, so "VmRSS: 20480 kB" gives 20480.
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() && line[key.size()] == ':')
            return std::stod(line.substr(key.size() + 1));
    return 0;
}

}  // namespace

Stats::Stats(platform::Signal<double>& tick) : _tick(tick), _text(std::make_shared<platform::TextField>()) {
    _text->setBoxWidth(insetX);
    _text->setBoxHeight(insetY);
    _text->setFontSize(14);
    _text->setMultiline(true);
    _text->setTextColor(0x00FF00);
    addChild(_text);
    _frames = _tick.add([this](double seconds) { frame(seconds); });
}

void Stats::frame(double seconds) {
    // Counting only while on the display.
    const auto* s = stage();
    if (!s) return;
    setX(s->stageWidth() - insetX);
    setY(s->stageHeight() - insetY);
    _elapsed += seconds;
    ++_count;
    if (_elapsed >= 1) refresh();
    if (auto* p = parent(); p && p->numChildren() > 0 && p->getChildAt(p->numChildren() - 1).get() != this)
        p->setChildIndex(this, p->numChildren() - 1);
}

// Divides by the time really gathered: 63 frames in 1.05 s show 60. frame() calls this only with
// _elapsed at least 1, so the divisor is never zero.
void Stats::refresh() {
    char line[160];
    std::snprintf(line, sizeof line, "FPS: %.0f / %.0f\nMEM: %.1f MB\nMAX: %.1f MB", _count / _elapsed,
                  stageFrameRate, statusKb("VmRSS") / 1024.0, statusKb("VmHWM") / 1024.0);
    _text->setText(line);
    _elapsed = 0;
    _count = 0;
}

}  // namespace lobwick
