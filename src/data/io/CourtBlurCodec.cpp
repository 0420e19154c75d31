#include "data/io/CourtBlurCodec.h"

#include "data/io/codecRecords.h"
#include "engine/components/match/CourtBlur.h"
#include "platform/display/Bitmap.h"
#include "platform/ecs/EngineCodec.h"

#include <memory>

namespace lobwick::data {

using nlohmann::json;
using platform::ecs::EngineCodec;

std::optional<json> CourtBlurCodec::write(platform::ecs::ObjectRef object, EngineCodec& codec) {
    const auto* blur = object.as<engine::CourtBlur>();
    if (!blur) return std::nullopt;
    const bool second = blur->overlay && blur->blur2 && blur->overlay->bitmapData() == blur->blur2;
    return json{
        {"type", codec.typeName(object.type)}, {"overlay", second ? 2 : 1}, {"overlay2", second ? 1 : 2}};
}

platform::ecs::AnyObject CourtBlurCodec::read(const json&, EngineCodec&) {
    return platform::ecs::AnyObject::of(std::make_shared<engine::CourtBlur>());
}

void CourtBlurCodec::readOver(platform::ecs::ObjectRef object, const json& record, EngineCodec&) {
    auto* blur = object.as<engine::CourtBlur>();
    if (!blur) return;
    // "overlay2" always mirrors "overlay".
    const bool second = codecRecords::plainInt(record, "overlay") == 2;
    if (blur->overlay) blur->overlay->setBitmapData(second ? blur->blur2 : blur->blur1);
    if (blur->overlay2) blur->overlay2->setBitmapData(second ? blur->blur1 : blur->blur2);
}

}  // namespace lobwick::data
