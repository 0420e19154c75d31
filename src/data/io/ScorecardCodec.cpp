/*
 * Decoding a scorecard goes through the reflection codec, and both ways of reading then queue one
 * redraw on the state codec's decodingComplete. The card's statistics are drawn from the entity's
 * Participants and MatchConfig, which may be decoded after the scorecard itself, so drawing has to
 * wait for the whole world. The redraw looks everything up afresh by entity name and gives up
 * quietly when a part is missing or the display is hidden.
 */
#include "data/io/ScorecardCodec.h"

#include "engine/components/common/Display.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/Scorecard.h"
#include "engine/components/match/ScorecardDisplay.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/EngineCodec.h"

namespace lobwick::data {

using nlohmann::json;

platform::ecs::AnyObject ScorecardCodec::read(const json& record, platform::ecs::EngineCodec& codec) {
    platform::ecs::AnyObject made = ReflectionCodec::read(record, codec);
    redrawWhenRead();
    return made;
}

void ScorecardCodec::readOver(platform::ecs::ObjectRef object, const json& record,
                              platform::ecs::EngineCodec& codec) {
    ReflectionCodec::readOver(object, record, codec);
    redrawWhenRead();
}

void ScorecardCodec::redrawWhenRead() {
    // The lambda captures nothing and works only on the engine the signal hands it.
    _stateCodec.decodingComplete.addOnce([](platform::ecs::Engine& engine) { redraw(engine); });
}

void ScorecardCodec::redraw(platform::ecs::Engine& engine) {
    platform::ecs::Entity* entity = engine.getEntityByName("scorecard");
    if (!entity) return;
    auto* card = entity->get<engine::Scorecard>();
    auto* participants = entity->get<engine::Participants>();
    auto* display = entity->get<engine::Display>();
    if (!card || !participants || !display || !display->visible) return;
    card->build();
    // The sprite is tested after build(), because only then is it needed.
    if (!card->card) return;
    auto* statistics = dynamic_cast<engine::ScorecardDisplay*>(card->card->source.get());
    if (!statistics) return;
    const auto* config = entity->get<engine::MatchConfig>();
    statistics->setScore(*participants, config ? config->gameModeLogoName : std::string());
    card->card->update();
}

}  // namespace lobwick::data
