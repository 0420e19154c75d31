/*
 * Answers codec calls with nothing: writing yields no record, reading yields an empty object, and
 * reading over leaves the target as it was without looking at the record.
 */
#include "data/io/NullCodec.h"

namespace lobwick::data {

std::optional<nlohmann::json> NullCodec::write(platform::ecs::ObjectRef, platform::ecs::EngineCodec&) {
    return std::nullopt;
}

platform::ecs::AnyObject NullCodec::read(const nlohmann::json&, platform::ecs::EngineCodec&) {
    return {};
}

void NullCodec::readOver(platform::ecs::ObjectRef, const nlohmann::json&, platform::ecs::EngineCodec&) {}

void NullCodec::readOverField(platform::ecs::ObjectRef, std::string_view, const nlohmann::json&,
                              platform::ecs::EngineCodec&) {}

}  // namespace lobwick::data
