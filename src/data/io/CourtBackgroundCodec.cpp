#include "data/io/CourtBackgroundCodec.h"

#include "data/io/codecRecords.h"
#include "engine/components/match/CourtBackground.h"
#include "platform/display/Bitmap.h"
#include "platform/ecs/EngineCodec.h"

#include <memory>

namespace lobwick::data {

using nlohmann::json;
using platform::ecs::EngineCodec;

std::optional<json> CourtBackgroundCodec::write(platform::ecs::ObjectRef object, EngineCodec& codec) {
    const auto* bg = object.as<engine::CourtBackground>();
    if (!bg) return std::nullopt;
    const bool second = bg->image && bg->data2 && bg->image->bitmapData() == bg->data2;
    return json{{"type", codec.typeName(object.type)}, {"image", second ? 2 : 1}};
}

platform::ecs::AnyObject CourtBackgroundCodec::read(const json&, EngineCodec&) {
    return platform::ecs::AnyObject::of(std::make_shared<engine::CourtBackground>());
}

void CourtBackgroundCodec::readOver(platform::ecs::ObjectRef object, const json& record, EngineCodec&) {
    auto* bg = object.as<engine::CourtBackground>();
    if (!bg || !bg->image) return;
    bg->image->setBitmapData(codecRecords::plainInt(record, "image") == 2 ? bg->data2 : bg->data1);
}

}  // namespace lobwick::data
