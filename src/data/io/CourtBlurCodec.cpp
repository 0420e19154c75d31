/*
 * Saves which blurred picture the overlay holds as a pair of opposite numbers, and restores both
 * layers through one show call.
 */
#include "data/io/CourtBlurCodec.h"

#include "data/io/codecRecords.h"
#include "platform/display/Bitmap.h"

#include <string>

namespace lobwick::data {

using nlohmann::json;

json CourtBlurCodec::writeRecord(const engine::CourtBlur& blur, const std::string& type) {
    // A missing overlay or second blur counts as the first picture being in front.
    const bool second = blur.overlay && blur.blur2 && blur.overlay->bitmapData() == blur.blur2;
    return json{{"type", type}, {"overlay", second ? 2 : 1}, {"overlay2", second ? 1 : 2}};
}

void CourtBlurCodec::readOverRecord(engine::CourtBlur& blur, const json& record) {
    // "overlay2" always mirrors "overlay".
    blur.show(codecRecords::plainInt(record, "overlay") == 2);
}

}  // namespace lobwick::data
