#pragma once

#include "data/io/ComponentCodec.h"
#include "engine/components/match/Participants.h"

namespace lobwick::data {

// Who serves, receives, hit last and is to hit, each as 1 (the user) or 2; the live players and
// ball of the fresh world stay, and each role is pointed back at one of them.
class ParticipantsCodec : public ComponentCodec<engine::Participants> {
  protected:
    nlohmann::json writeRecord(const engine::Participants& p, const std::string& type) override;
    void readOverRecord(engine::Participants& p, const nlohmann::json& record) override;
};

}  // namespace lobwick::data
