/*
 * Converts the two volumes of an audio component to and from a JSON properties record, passing the
 * numbers through EngineCodec.
 */
#include "data/io/AudioComponentCodec.h"

#include "data/io/codecRecords.h"
#include "platform/ecs/EngineCodec.h"

#include <string>

namespace lobwick::data {

using nlohmann::json;
using platform::ecs::EngineCodec;

json AudioComponentCodec::writeRecord(const engine::Audio& audio, const std::string& type) {
    json p(json::value_t::object);
    p["volume"] = EngineCodec::writeNumber(audio.volume);
    p["currentVolume"] = EngineCodec::writeNumber(audio.currentVolume);
    return codecRecords::propertiesRecord(type, std::move(p));
}

void AudioComponentCodec::readOverRecord(engine::Audio& audio, const json& record) {
    const json& p = codecRecords::properties(record);
    // A missing key leaves the component's present value alone, so a partial record is accepted.
    if (p.contains("volume")) audio.volume = EngineCodec::readNumber(p["volume"]);
    if (p.contains("currentVolume")) audio.currentVolume = EngineCodec::readNumber(p["currentVolume"]);
}

// The base class would leave a new component blank; here the record is laid over it, so both
// volumes are restored.
void AudioComponentCodec::readFresh(engine::Audio& audio, const json& record) {
    readOverRecord(audio, record);
}

}  // namespace lobwick::data
