#pragma once

#include "data/io/ComponentCodec.h"
#include "engine/components/match/Scoreboard.h"

namespace lobwick::data {

// The scoreboard's flags and the texts its art shows (names, points, games, sets, server marks,
// the speed drawer's message); a read over sets them on the fresh art and bakes it again.
class ScoreboardCodec : public ComponentCodec<engine::Scoreboard> {
  protected:
    nlohmann::json writeRecord(const engine::Scoreboard& board, const std::string& type) override;
    void readOverRecord(engine::Scoreboard& board, const nlohmann::json& record) override;
};

}  // namespace lobwick::data
