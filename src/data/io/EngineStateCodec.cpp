#include "data/io/EngineStateCodec.h"

#include "data/io/AudioComponentCodec.h"
#include "data/io/CourtBackgroundCodec.h"
#include "data/io/CourtBlurCodec.h"
#include "data/io/NullCodec.h"
#include "data/io/ParticipantsCodec.h"
#include "data/io/PlayerAnimationCodec.h"
#include "data/io/ScoreboardCodec.h"
#include "data/io/ScorecardCodec.h"
#include "engine/components/common/Audio.h"
#include "engine/components/match/CourtBackground.h"
#include "engine/components/match/CourtBlur.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/match/Scorecard.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/core/registerEngineTypes.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/VenueConfig.h"

#include <cstdint>
#include <memory>
#include <set>

namespace lobwick::data {

using nlohmann::json;
using platform::ecs::typeId;

EngineStateCodec::EngineStateCodec() {
    // Every type by reflection first; a later registration for a type replaces an earlier one.
    engine::registerEngineTypes(*this);
    registerCodec(std::make_shared<AudioComponentCodec>(), {typeId<engine::Audio>()});
    registerCodec(std::make_shared<CourtBackgroundCodec>(), {typeId<engine::CourtBackground>()});
    registerCodec(std::make_shared<CourtBlurCodec>(), {typeId<engine::CourtBlur>()});
    registerCodec(std::make_shared<ParticipantsCodec>(), {typeId<engine::Participants>()});
    registerCodec(std::make_shared<PlayerAnimationCodec>(), {typeId<engine::PlayerAnimation>()});
    registerCodec(std::make_shared<ScoreboardCodec>(), {typeId<engine::Scoreboard>()});
    registerCodec(std::make_shared<ScorecardCodec>(*this), {typeId<engine::Scorecard>()});
    registerCodec(
        std::make_shared<NullCodec>(),
        {typeId<engine::VenueConfig>(), typeId<engine::PlayerConfig>(), typeId<engine::MatchConfig>()});
}

}  // namespace lobwick::data

namespace lobwick::data {

std::string EngineStateCodec::fault(std::string_view text) const {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return "not a JSON object";
    auto entities = root.find("entities");
    auto components = root.find("components");
    if (entities == root.end() || !entities->is_array()) return "no entity list";
    if (components == root.end() || !components->is_array()) return "no component list";
    std::set<std::int64_t> ids;
    for (const json& c : *components) {
        auto id = c.is_object() ? c.find("id") : c.end();
        if (!c.is_object() || id == c.end() || !id->is_number_integer()) return "a component without an id";
        if (!ids.insert(id->get<std::int64_t>()).second) return "component id " + id->dump() + " twice";
        const std::string_view type = recordType(c);
        if (!findType(type)) return "unknown component type \"" + std::string(type) + "\"";
    }
    std::set<std::string> names;
    for (const json& e : *entities) {
        auto name = e.is_object() ? e.find("name") : e.end();
        if (!e.is_object() || name == e.end() || !name->is_string() ||
            name->get_ref<const std::string&>().empty())
            return "an entity without a name";
        auto list = e.find("components");
        if (list == e.end() || !list->is_array()) return "entity " + name->dump() + " has no component list";
        for (const json& id : *list)
            if (!id.is_number_integer() || !ids.count(id.get<std::int64_t>()))
                return "entity " + name->dump() + " lists a missing component " + id.dump();
        names.insert(name->get<std::string>());
    }
    for (const char* needed : {"match", "player", "opponent", "ball", "scoreboard"})
        if (!names.count(needed)) return std::string("no ") + needed + " entity";
    return {};
}

bool EngineStateCodec::readOverChecked(std::string_view text, platform::ecs::Engine& engine) {
    if (!fault(text).empty()) return false;
    return readOver(text, engine);
}

}  // namespace lobwick::data
