/*
 * Starts the blur's change of ends and chooses which blurred picture each overlay shows, readying
 * and packing pictures when `pictures` is set.
 */
#include "engine/components/match/CourtBlur.h"

#include "engine/display/CourtPictures.h"
#include "platform/display/Bitmap.h"

namespace lobwick::engine {

void CourtBlur::changeEnds(bool /*blurAround*/) {
    changeEndsTime = changeEndsTransitionTime;
    // The cross-fade waits for the blur to come in: meanwhile the worker readies the court's packing.
    if (pictures && overlay) pictures->prepareOtherEnd(overlay->bitmapData());
}

void CourtBlur::covered() {
    if (pictures) pictures->coverCourt();
}

void CourtBlur::ready(const platform::Bitmap& bitmap) {
    if (pictures && bitmap.bitmapData()) pictures->show(bitmap.bitmapData());
}

void CourtBlur::show(bool second) {
    const std::shared_ptr<platform::BitmapData>& near = second ? blur2 : blur1;
    if (overlay) {
        std::shared_ptr<platform::BitmapData> previous = overlay->bitmapData();
        // The new picture is readied before the overlay takes it, and the old one is packed only
        // afterwards. If both are the same, packing is skipped, as it would hit the picture in
        // view.
        if (pictures) pictures->show(near);
        overlay->setBitmapData(near);
        if (pictures && previous != near) pictures->hide(previous);
    }
    // show(true) puts blur2 on overlay and blur1 here.
    if (overlay2) overlay2->setBitmapData(second ? blur1 : blur2);
}

}  // namespace lobwick::engine
