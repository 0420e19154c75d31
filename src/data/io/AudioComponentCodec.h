#pragma once

#include "data/io/ComponentCodec.h"
#include "engine/components/common/Audio.h"

namespace lobwick::data {

// An entity's sound volumes only; the queues and channels belong to the audio system of the run.
class AudioComponentCodec : public ComponentCodec<engine::Audio> {
  protected:
    nlohmann::json writeRecord(const engine::Audio& audio, const std::string& type) override;
    void readOverRecord(engine::Audio& audio, const nlohmann::json& record) override;
    void readFresh(engine::Audio& audio, const nlohmann::json& record) override;
};

}  // namespace lobwick::data
