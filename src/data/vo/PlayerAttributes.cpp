/*
 * Copies a character and moves it to and from JSON. All three operations walk one list that pairs
 * a name with a member pointer, so they cover the same attributes.
 */
#include "data/vo/PlayerAttributes.h"

namespace lobwick::data {

namespace {

// Calls f once per attribute with member pointers of different types, so f has to be generic. A
// line added here is copied, written and read with no other change. The names are the JSON keys:
// after a renaming, values stored under the old name are no longer found.
template <class F>
void eachAttribute(F&& f) {
    using P = engine::PlayerConfig;
    f("id", &P::id);
    f("shortName", &P::shortName);
    f("fullName", &P::fullName);
    f("female", &P::female);
    f("leftHanded", &P::leftHanded);
    f("twoHandedBackhand", &P::twoHandedBackhand);
    f("runSpeed", &P::runSpeed);
    f("serveSpeed", &P::serveSpeed);
    f("smashSpeed", &P::smashSpeed);
    f("forehandSpeed", &P::forehandSpeed);
    f("backhandSpeed", &P::backhandSpeed);
    f("followThroughTime", &P::followThroughTime);
    f("reactionTime", &P::reactionTime);
    f("accuracy", &P::accuracy);
    f("netApproachProbability", &P::netApproachProbability);
    f("shotPlacement", &P::shotPlacement);
    f("timingAccuracy", &P::timingAccuracy);
    f("hairStyle", &P::hairStyle);
    f("headGear", &P::headGear);
    f("skinColour", &P::skinColour);
    f("hairColour", &P::hairColour);
    f("hatColour", &P::hatColour);
    f("kitColour", &P::kitColour);
    f("kitSecondaryColour", &P::kitSecondaryColour);
    f("grunt", &P::grunt);
}

}  // namespace

std::shared_ptr<engine::PlayerConfig> copyCharacter(const engine::PlayerConfig& from) {
    auto to = std::make_shared<engine::PlayerConfig>();
    eachAttribute([&](const char*, auto member) { (*to).*member = from.*member; });
    return to;
}

nlohmann::json characterToJson(const engine::PlayerConfig& player) {
    nlohmann::json j = nlohmann::json::object();
    eachAttribute([&](const char* name, auto member) { j[name] = player.*member; });
    return j;
}

std::shared_ptr<engine::PlayerConfig> characterFromJson(const nlohmann::json& json) {
    auto p = std::make_shared<engine::PlayerConfig>();
    // Anything but an object yields a character with its defaults, not null.
    if (!json.is_object()) return p;
    eachAttribute([&](const char* name, auto member) {
        using V = std::remove_reference_t<decltype((*p).*member)>;
        auto it = json.find(name);
        if (it == json.end()) return;
        // The exception is caught per attribute, so one mistyped value does not lose the
        // attributes after it.
        try {
            (*p).*member = it->template get<V>();
        } catch (const nlohmann::json::exception&) {
        }
    });
    return p;
}

}  // namespace lobwick::data
