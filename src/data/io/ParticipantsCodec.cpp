#include "data/io/ParticipantsCodec.h"

#include "data/io/codecRecords.h"

#include <memory>
#include <string>
#include <utility>

namespace lobwick::data {

using nlohmann::json;

namespace {

using Role = std::shared_ptr<engine::PlayerEntityWrapper> engine::Participants::*;
constexpr std::pair<const char*, Role> roles[] = {{"server", &engine::Participants::server},
                                                  {"receiver", &engine::Participants::receiver},
                                                  {"lastHitBy", &engine::Participants::lastHitBy},
                                                  {"toHit", &engine::Participants::toHit}};

}  // namespace

json ParticipantsCodec::writeRecord(const engine::Participants& p, const std::string& type) {
    json record{{"type", type}};
    // None counts as player 2, as the roles are read back.
    for (const auto& [name, role] : roles)
        record[name] = (p.*role && p.*role == p.player1) ? 1 : 2;
    return record;
}

void ParticipantsCodec::readOverRecord(engine::Participants& p, const json& record) {
    // Systems compare the roles with the players by identity, so they take the live wrappers.
    for (const auto& [name, role] : roles)
        p.*role = codecRecords::plainInt(record, name) == 1 ? p.player1 : p.player2;
}

}  // namespace lobwick::data
