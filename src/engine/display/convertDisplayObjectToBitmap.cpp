#include "engine/display/convertDisplayObjectToBitmap.h"

#include <algorithm>
#include <cmath>

#include "engine/display/drawWithQuality.h"

namespace lobwick::engine {

namespace {

int pictureSide(double extent, double scale) {
    // Measured on the absolute scaled extent: a mirrored snapshot is exactly as wide as a plain one.
    const double side = std::trunc(std::abs(extent * scale) + 1);
    return side < 1 ? 1 : static_cast<int>(std::min(side, 16384.0));
}

// The scaled edge that becomes the picture's top-left: the far edge when the axis is mirrored.
double leadingEdge(double low, double high, double scale) {
    return scale < 0 ? high * scale : low * scale;
}

}  // namespace

namespace {

struct Placed {
    std::shared_ptr<platform::BitmapData> picture;
    double offsetX, offsetY;
    platform::Matrix matrix;
};

Placed place(const platform::DisplayObject& source, double scaleX, double scaleY) {
    const platform::Rectangle b = source.getBounds(&source);
    Placed p{platform::BitmapData::create(pictureSide(b.width, scaleX), pictureSide(b.height, scaleY)),
             leadingEdge(b.left(), b.right(), scaleX), leadingEdge(b.top(), b.bottom(), scaleY),
             platform::Matrix::scaling(scaleX, scaleY)};
    p.matrix.translate(-p.offsetX, -p.offsetY);
    return p;
}

}  // namespace

BitmapFrame convertDisplayObjectToBitmap(const platform::DisplayObject& source, double scaleX,
                                         double scaleY) {
    Placed p = place(source, scaleX, scaleY);
    drawWithQuality(*p.picture, source, p.matrix, platform::Quality::Best);
    return BitmapFrame(0, std::move(p.picture), p.offsetX, p.offsetY);
}

BitmapFrame convertDisplayObjectToBitmapDeferred(const platform::DisplayObjectPtr& source, double scaleX,
                                                 double scaleY) {
    Placed p = place(*source, scaleX, scaleY);
    // The picture owns its drawing, so the drawing holds it by plain pointer.
    platform::BitmapData* picture = p.picture.get();
    p.picture->setDeferredDrawing(
        [picture, source, m = p.matrix] { drawWithQuality(*picture, *source, m, platform::Quality::Best); });
    return BitmapFrame(0, std::move(p.picture), p.offsetX, p.offsetY);
}

BandedBitmap::BandedBitmap(platform::DisplayObjectPtr source, double scaleX, double scaleY, int bands)
    : _source(std::move(source)), _bands(std::max(1, bands)) {
    Placed p = place(*_source, scaleX, scaleY);
    _matrix = p.matrix;
    _frame = BitmapFrame(0, std::move(p.picture), p.offsetX, p.offsetY);
}

bool BandedBitmap::step() {
    if (done()) return true;
    const int height = _frame.bitmapData->height();
    // Whole rows, so every pixel is drawn once, in exactly one band.
    const int top = height * _next / _bands;
    const int bottom = height * (_next + 1) / _bands;
    const platform::Rectangle band(0, top, _frame.bitmapData->width(), bottom - top);
    _frame.bitmapData->draw(*_source, _matrix, nullptr, platform::Quality::Best, true, &band);
    ++_next;
    return done();
}

BitmapFrame BandedBitmap::finish() {
    while (!step()) {
    }
    return _frame;
}

namespace {

// A container drawn straight onto its target, child after child, with nothing of its own: hiding
// some of its children draws exactly the others, as the whole drawing would have drawn them.
bool onlyGroups(const platform::DisplayObject& o) {
    return o.visible() && o.alpha() >= 1 && o.colorTransform().isIdentity() && o.filters().empty() &&
           !o.scrollRect() && o.contentBounds().isEmpty() && !o.displayChildren().empty();
}

void collectParts(const platform::DisplayObject& container, std::vector<platform::DisplayObject*>& parts) {
    for (const auto& child : container.displayChildren()) {
        if (!child || !child->visible()) continue;
        if (onlyGroups(*child))
            collectParts(*child, parts);
        else
            parts.push_back(child.get());
    }
}

}  // namespace

SteppedBitmap::SteppedBitmap(platform::DisplayObjectPtr source, double scaleX, double scaleY, int steps)
    : _source(std::move(source)), _steps(std::max(1, steps)) {
    Placed p = place(*_source, scaleX, scaleY);
    _matrix = p.matrix;
    _frame = BitmapFrame(0, std::move(p.picture), p.offsetX, p.offsetY);
    // The source's own transform and tint are left out of a snapshot: only its content counts.
    if (_source->contentBounds().isEmpty())
        collectParts(*_source, _parts);
    else
        _steps = 1;
    if (_parts.empty()) _steps = 1;
}

SteppedBitmap::SteppedBitmap(platform::DisplayObjectPtr source, std::shared_ptr<platform::BitmapData> canvas,
                             const platform::Matrix& m, int steps)
    : _source(std::move(source)), _frame(0, std::move(canvas), 0, 0), _matrix(m), _steps(std::max(1, steps)) {
    if (_source->contentBounds().isEmpty())
        collectParts(*_source, _parts);
    else
        _steps = 1;
    if (_parts.empty()) _steps = 1;
}

bool SteppedBitmap::step() {
    if (done()) return true;
    if (_steps == 1) {
        drawWithQuality(*_frame.bitmapData, *_source, _matrix, platform::Quality::Best);
        ++_next;
        return true;
    }
    const std::size_t n = _parts.size();
    const std::size_t left = n - _taken;
    const std::size_t from =
        _taken + left * static_cast<std::size_t>(_next) / static_cast<std::size_t>(_steps);
    const std::size_t to =
        _taken + left * static_cast<std::size_t>(_next + 1) / static_cast<std::size_t>(_steps);
    for (std::size_t i = 0; i < n; ++i)
        if (i < from || i >= to) _parts[i]->setVisible(false);
    drawWithQuality(*_frame.bitmapData, *_source, _matrix, platform::Quality::Best);
    for (auto* part : _parts)
        part->setVisible(true);
    ++_next;
    return done();
}

bool SteppedBitmap::takeFirstPart(BitmapFrame drawn) {
    if (_next > 0 || _taken > 0 || _steps == 1 || _parts.empty() || !drawn.bitmapData) return false;
    // The part must be reached through first children that only group: a tree of its own holding
    // that path alone then places it as the source does.
    for (const platform::DisplayObject* group = _source.get();;) {
        const auto& children = group->displayChildren();
        if (children.empty() || !children.front()) return false;
        const platform::DisplayObject* next = children.front().get();
        if (next == _parts.front()) break;
        if (!onlyGroups(*next)) return false;
        group = next;
    }
    const auto& mine = *_frame.bitmapData;
    const auto& theirs = *drawn.bitmapData;
    if (theirs.width() != mine.width() || theirs.height() != mine.height() ||
        drawn.offsetX != _frame.offsetX || drawn.offsetY != _frame.offsetY)
        return false;
    _frame.bitmapData = std::move(drawn.bitmapData);
    _taken = 1;
    if (_parts.size() == 1) _next = _steps;
    return true;
}

BitmapFrame SteppedBitmap::finish() {
    while (!step()) {
    }
    return _frame;
}

}  // namespace lobwick::engine
