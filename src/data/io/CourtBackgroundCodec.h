#pragma once

#include "data/io/ComponentCodec.h"
#include "engine/components/match/CourtBackground.h"

namespace lobwick::data {

// Which end's court picture shows: "image" 2 for the second picture, else 1. The pictures
// themselves are those the fresh world baked.
class CourtBackgroundCodec : public ComponentCodec<engine::CourtBackground> {
  protected:
    nlohmann::json writeRecord(const engine::CourtBackground& bg, const std::string& type) override;
    void readOverRecord(engine::CourtBackground& bg, const nlohmann::json& record) override;
};

}  // namespace lobwick::data
