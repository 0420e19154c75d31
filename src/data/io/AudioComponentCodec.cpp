#include "data/io/AudioComponentCodec.h"

#include "data/io/codecRecords.h"
#include "engine/components/common/Audio.h"
#include "platform/ecs/EngineCodec.h"

#include <memory>

namespace lobwick::data {

using nlohmann::json;
using platform::ecs::EngineCodec;

std::optional<json> AudioComponentCodec::write(platform::ecs::ObjectRef object, EngineCodec& codec) {
    const auto* audio = object.as<engine::Audio>();
    if (!audio) return std::nullopt;
    json p(json::value_t::object);
    p["volume"] = EngineCodec::writeNumber(audio->volume);
    p["currentVolume"] = EngineCodec::writeNumber(audio->currentVolume);
    return codecRecords::propertiesRecord(codec.typeName(object.type), std::move(p));
}

platform::ecs::AnyObject AudioComponentCodec::read(const json& record, EngineCodec& codec) {
    auto audio = std::make_shared<engine::Audio>();
    readOver(platform::ecs::ObjectRef::of(*audio), record, codec);
    return platform::ecs::AnyObject::of(audio);
}

void AudioComponentCodec::readOver(platform::ecs::ObjectRef object, const json& record, EngineCodec&) {
    auto* audio = object.as<engine::Audio>();
    if (!audio) return;
    const json& p = codecRecords::properties(record);
    if (p.contains("volume")) audio->volume = EngineCodec::readNumber(p["volume"]);
    if (p.contains("currentVolume")) audio->currentVolume = EngineCodec::readNumber(p["currentVolume"]);
}

}  // namespace lobwick::data
