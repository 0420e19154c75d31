#pragma once

#include "data/io/ComponentCodec.h"
#include "engine/components/match/CourtBlur.h"

namespace lobwick::data {

// Which blurred court picture is in front: "overlay" 2 and "overlay2" 1 when the overlay shows the
// second blur, else 1 and 2. The pictures are those the fresh world baked.
class CourtBlurCodec : public ComponentCodec<engine::CourtBlur> {
  protected:
    nlohmann::json writeRecord(const engine::CourtBlur& blur, const std::string& type) override;
    void readOverRecord(engine::CourtBlur& blur, const nlohmann::json& record) override;
};

}  // namespace lobwick::data
