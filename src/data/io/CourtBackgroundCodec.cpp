/*
 * Saves which of two court pictures is showing as a number, and on reading shows the picture with
 * that number.
 */
#include "data/io/CourtBackgroundCodec.h"

#include "data/io/codecRecords.h"
#include "platform/display/Bitmap.h"

#include <string>

namespace lobwick::data {

using nlohmann::json;

json CourtBackgroundCodec::writeRecord(const engine::CourtBackground& bg, const std::string& type) {
    // Without the data2 check, an image and a second picture both lacking data could compare
    // equal.
    const bool second = bg.image && bg.data2 && bg.image->bitmapData() == bg.data2;
    return json{{"type", type}, {"image", second ? 2 : 1}};
}

void CourtBackgroundCodec::readOverRecord(engine::CourtBackground& bg, const json& record) {
    if (!bg.image) return;
    bg.show(codecRecords::plainInt(record, "image") == 2 ? bg.data2 : bg.data1);
}

}  // namespace lobwick::data
