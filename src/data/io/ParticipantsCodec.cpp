#include "data/io/ParticipantsCodec.h"

#include "data/io/codecRecords.h"
#include "engine/components/match/Participants.h"
#include "platform/ecs/EngineCodec.h"

#include <memory>

namespace lobwick::data {

using nlohmann::json;
using platform::ecs::EngineCodec;

namespace {

using Role = std::shared_ptr<engine::PlayerEntityWrapper> engine::Participants::*;
constexpr std::pair<const char*, Role> roles[] = {{"server", &engine::Participants::server},
                                                  {"receiver", &engine::Participants::receiver},
                                                  {"lastHitBy", &engine::Participants::lastHitBy},
                                                  {"toHit", &engine::Participants::toHit}};

}  // namespace

std::optional<json> ParticipantsCodec::write(platform::ecs::ObjectRef object, EngineCodec& codec) {
    const auto* p = object.as<engine::Participants>();
    if (!p) return std::nullopt;
    json record{{"type", codec.typeName(object.type)}};
    // None counts as player 2, as the roles are read back.
    for (const auto& [name, role] : roles)
        record[name] = (p->*role && p->*role == p->player1) ? 1 : 2;
    return record;
}

platform::ecs::AnyObject ParticipantsCodec::read(const json&, EngineCodec&) {
    return platform::ecs::AnyObject::of(std::make_shared<engine::Participants>());
}

void ParticipantsCodec::readOver(platform::ecs::ObjectRef object, const json& record, EngineCodec&) {
    auto* p = object.as<engine::Participants>();
    if (!p) return;
    // Systems compare the roles with the players by identity, so they take the live wrappers.
    for (const auto& [name, role] : roles)
        p->*role = codecRecords::plainInt(record, name) == 1 ? p->player1 : p->player2;
}

}  // namespace lobwick::data
