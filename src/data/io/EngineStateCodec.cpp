/*
 * Writes a match world to JSON text and reads it back over a world that already exists. Reading
 * goes through three stages: fault judges the text, upgraded lifts it to the current format, and
 * the inherited readOverJson applies it. The checked readers stop at the first stage that fails,
 * so a faulty text does not reach the engine. The constructor's registrations decide how each
 * component type is stored, and fault relies on them too when it looks up type names.
 */
#include "data/io/EngineStateCodec.h"

#include "data/io/AudioComponentCodec.h"
#include "data/io/CourtBackgroundCodec.h"
#include "data/io/CourtBlurCodec.h"
#include "data/io/NullCodec.h"
#include "data/io/ParticipantsCodec.h"
#include "data/io/PlayerAnimationCodec.h"
#include "data/io/ScoreboardCodec.h"
#include "data/io/ScorecardCodec.h"
#include "engine/Tennis.h"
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
#include "platform/ecs/JsonWriter.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <set>

namespace lobwick::data {

using nlohmann::json;
using platform::ecs::typeId;

EngineStateCodec::EngineStateCodec() {
    // Every type by reflection first; a later registration for a type replaces an earlier one.
    engine::registerEngineTypes(*this);
    // These have to come after registerEngineTypes: registered earlier, they would be replaced by
    // the reflection codecs.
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

namespace {

// The step from each version to the next, by the version it starts from.
void fromVersion1(json& root) {
    // The random sequence was not saved: the restored match draws anew.
    root["random"] = nullptr;
}

using Step = void (*)(json&);
// Indexed by the version a step starts from. Slot 0 is null because versions begin at 1, and the
// assertion below forces a new entry whenever formatVersion is raised: version 3 would need a step
// at index 2.
constexpr Step upgradeSteps[] = {nullptr, fromVersion1};
static_assert(std::size(upgradeSteps) == EngineStateCodec::formatVersion);

// The text's format version: 1 without one, 0 when it is not a whole number.
std::int64_t versionOf(const json& root) {
    // A version such as "2" or 1.5 gives 0, which both callers refuse as below 1, while a missing
    // one is accepted as 1.
    auto v = root.find("version");
    if (v == root.end()) return 1;
    return v->is_number_integer() ? v->get<std::int64_t>() : 0;
}

// The parser stores non-negative whole numbers as unsigned; the second test admits a signed value
// that is not negative. Both -1 and 3.0 are refused, the latter because it is stored as a float.
bool isCount(const json& v) {
    return v.is_number_unsigned() || (v.is_number_integer() && v.get<std::int64_t>() >= 0);
}

}  // namespace

std::string EngineStateCodec::writeWorld(engine::Tennis& world) {
    // Streamed, members in byte order as the document's dump lists them.
    platform::ecs::JsonWriter out;
    // Leaves an eighth of room for growth: after a text of 800,000 bytes, 900,000 are reserved.
    // The first call has no length to go by and reserves 0.
    out.reserve(_lastLength + _lastLength / 8);
    out.beginObject();
    writeMembers(world.gameEngine(), out);
    const platform::SeededRandomSource::State& random = world.random().state();
    // Keys are streamed as they come, not sorted, so a new one has to be placed by hand: "draws"
    // before "seed", "random" before "version".
    out.key("random").beginObject();
    out.key("draws").value(static_cast<std::uint64_t>(random.draws));
    out.key("seed").value(static_cast<std::uint64_t>(random.seed));
    out.endObject();
    out.key("version").value(formatVersion);
    out.endObject();
    _lastLength = out.text().size();
    return out.take();
}

json EngineStateCodec::upgraded(std::string_view text) {
    // With exceptions switched off, malformed text comes back as a discarded value, tested on the
    // next line.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return nullptr;
    const std::int64_t version = versionOf(root);
    if (version < 1 || version > formatVersion) return nullptr;
    // Version 1 runs upgradeSteps[1] once and version 2 runs nothing. The range check above keeps
    // the index at 1 or more, so the null slot is not called.
    for (std::int64_t v = version; v < formatVersion; ++v)
        upgradeSteps[v](root);
    root["version"] = formatVersion;
    return root;
}

// Returns the first fault met. The order of the checks matters, since later ones use what earlier
// ones have established.
std::string EngineStateCodec::fault(std::string_view text) const {
    // Parsed here as well as in upgraded, whose null result does not say which check failed.
    const json original = json::parse(text, nullptr, false);
    if (original.is_discarded() || !original.is_object()) return "not a JSON object";
    if (const std::int64_t version = versionOf(original); version < 1)
        return "format version " + original["version"].dump() + " is not known";
    else if (version > formatVersion)
        return "format version " + std::to_string(version) + " is newer than this program's " +
               std::to_string(formatVersion);
    // Cannot be null here, as the checks above cover each case in which upgraded gives up. A
    // version 1 text now has a null "random" and passes, while a version 2 text without that key
    // is refused.
    const json root = upgraded(text);
    const auto found = root.find("random");
    if (found == root.end()) return "no random state";
    if (const json& random = *found; !random.is_null()) {
        auto seed = random.is_object() ? random.find("seed") : random.end();
        auto draws = random.is_object() ? random.find("draws") : random.end();
        if (seed == random.end() || draws == random.end() || !isCount(*seed) || !isCount(*draws))
            return "a random state that is not a seed and a count of draws";
        if (draws->get<std::uint64_t>() > maxDraws) return "a random state of more draws than a match makes";
    }
    auto entities = root.find("entities");
    auto components = root.find("components");
    if (entities == root.end() || !entities->is_array()) return "no entity list";
    if (components == root.end() || !components->is_array()) return "no component list";
    // Filled from the component list first, then used to resolve the ids that entities list, so
    // the two loops cannot be swapped.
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
        // An empty list passes; an id that is no whole number or matches no component is a fault.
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
    // An empty string from fault means the text is usable. The text is then parsed anew, because
    // fault returns a message and not the document.
    if (!fault(text).empty()) return false;
    return readOverJson(upgraded(text), engine);
}

bool EngineStateCodec::readWorldChecked(std::string_view text, engine::Tennis& world) {
    if (!fault(text).empty()) return false;
    const json root = upgraded(text);
    if (!readOverJson(root, world.gameEngine())) return false;
    // Restored only once the engine has been read successfully, so a failed read leaves the random
    // source alone. The at calls find their keys because fault has checked them; null, as in an
    // upgraded version 1 text, skips the restore.
    if (const json& random = root.at("random"); !random.is_null())
        world.random().restore(
            {random.at("seed").get<std::uint64_t>(), random.at("draws").get<std::uint64_t>()});
    return true;
}

}  // namespace lobwick::data
