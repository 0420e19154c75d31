/*
 * Keeps the native overlays in a back-to-front list, draws them over the stage picture and decides
 * whether pointer input belongs to them or to the stage. pointerDown records who got the press in
 * _press and, for an overlay, in _pressed; pointerMove and pointerUp follow that record rather
 * than the point, and pointerUp ends it.
 */
#include "platform/display/NativeLayer.h"

#include <algorithm>

#include <cairo.h>

#include "platform/display/BitmapData.h"

namespace lobwick::platform {

NativeLayer& NativeLayer::main() {
    static NativeLayer layer;
    return layer;
}

void NativeLayer::add(std::shared_ptr<NativeOverlay> overlay) {
    if (!overlay || contains(overlay.get())) return;
    // Above every overlay of its kind: a covering one above everything, another below the
    // covering ones.
    auto at = _overlays.end();
    // With a banner and a full-screen card in the list, a second banner goes in between them.
    if (!overlay->coversStage())
        at = std::find_if(_overlays.begin(), _overlays.end(),
                          [](const std::shared_ptr<NativeOverlay>& o) { return o->coversStage(); });
    _overlays.insert(at, std::move(overlay));
}

void NativeLayer::remove(const NativeOverlay* overlay) {
    _overlays.erase(
        std::remove_if(_overlays.begin(), _overlays.end(),
                       [overlay](const std::shared_ptr<NativeOverlay>& o) { return o.get() == overlay; }),
        _overlays.end());
}

bool NativeLayer::contains(const NativeOverlay* overlay) const {
    return std::any_of(_overlays.begin(), _overlays.end(),
                       [overlay](const std::shared_ptr<NativeOverlay>& o) { return o.get() == overlay; });
}

std::vector<std::shared_ptr<NativeOverlay>> NativeLayer::overlays() const {
    // Reversed, because the list itself runs from back to front.
    return {_overlays.rbegin(), _overlays.rend()};
}

bool NativeLayer::covered() const {
    return std::any_of(_overlays.begin(), _overlays.end(),
                       [](const std::shared_ptr<NativeOverlay>& o) { return o->coversStage(); });
}

NativeOverlay* NativeLayer::overlayAt(double x, double y) const {
    // Searched from the front, so the topmost match wins; a covering overlay matches without being
    // asked about the point.
    for (auto it = _overlays.rbegin(); it != _overlays.rend(); ++it)
        if ((*it)->coversStage() || (*it)->takes(x, y)) return it->get();
    return nullptr;
}

void NativeLayer::draw(BitmapData& frame, int stageWidth, int stageHeight) const {
    if (_overlays.empty() || !frame.surface()) return;
    frame.markDirty();
    cairo_t* cr = cairo_create(frame.surface());
    // The frame may be larger than the stage, and the clip keeps overlays inside the stage's part
    // of it.
    cairo_rectangle(cr, 0, 0, stageWidth, stageHeight);
    cairo_clip(cr);
    // A copy: an overlay's drawing may not change the list under the loop, but a copy is cheap.
    const auto shown = _overlays;
    for (const auto& overlay : shown) {
        // Whatever transform, clip or colour an overlay sets is undone before the next one draws.
        cairo_save(cr);
        overlay->draw(cr, stageWidth, stageHeight);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
}

bool NativeLayer::pointerDown(double x, double y) {
    NativeOverlay* hit = overlayAt(x, y);
    if (!hit) {
        _press = Press::stage;
        _pressed.reset();
        return false;
    }
    _press = Press::overlay;
    // overlayAt returns a bare pointer, so the owning entry is looked up again to get a weak
    // reference from it.
    for (const auto& o : _overlays)
        if (o.get() == hit) _pressed = o;
    // Held while it runs: its handler may take it off the layer.
    const auto keep = _pressed.lock();
    keep->pointerDown(x, y);
    return true;
}

bool NativeLayer::pointerMove(double x, double y) {
    switch (_press) {
        case Press::stage:
            return false;
        case Press::overlay:
            // Moves during an overlay's press are withheld from the stage but are not passed to
            // the overlay.
            return true;
        case Press::none:
            break;
    }
    return overlayAt(x, y) != nullptr;
}

bool NativeLayer::pointerUp(double x, double y) {
    const Press press = _press;
    // Cleared before the handler runs, so a press begun inside it is not wiped from _press by this
    // line.
    _press = Press::none;
    if (press == Press::stage) return false;
    if (press == Press::overlay) {
        // An overlay taken off the layer but still owned elsewhere gets its release; if it has
        // been destroyed, the release is still reported as taken.
        if (auto o = _pressed.lock()) o->pointerUp(x, y);
        _pressed.reset();
        return true;
    }
    // A release without a press seen here: the stage's unless an overlay lies there.
    return overlayAt(x, y) != nullptr;
}

void NativeLayer::clear() {
    _overlays.clear();
    _press = Press::none;
    _pressed.reset();
}

}  // namespace lobwick::platform
