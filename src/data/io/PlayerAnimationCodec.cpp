/*
 * Saves a player's animation state as a properties record and restores it. Fresh reads and reads
 * over share setFields(). A read over then looks up the frames for the restored currentLabel, so
 * the fields have to be set before that lookup.
 */
#include "data/io/PlayerAnimationCodec.h"

#include "data/io/codecRecords.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "platform/ecs/EngineCodec.h"

#include <string>

namespace lobwick::data {

using nlohmann::json;
using platform::ecs::EngineCodec;

namespace {

void setFields(engine::PlayerAnimation& a, const json& record) {
    using codecRecords::member;
    const json& p = codecRecords::properties(record);
    a.label = EngineCodec::readString(member(p, "label"));
    a.currentLabel = EngineCodec::readString(member(p, "currentLabel"));
    const double time = EngineCodec::readNumber(member(p, "animationTime"));
    // Only not-a-number differs from itself, so it becomes 0 and any other time is kept.
    a.animationTime = time == time ? time : 0;
    a.animationFrame = EngineCodec::readInt(member(p, "animationFrame"));
    a.totalFrames = EngineCodec::readInt(member(p, "totalFrames"));
    a.hitDispatched = EngineCodec::readBool(member(p, "hitDispatched"));
}

}  // namespace

json PlayerAnimationCodec::writeRecord(const engine::PlayerAnimation& a, const std::string& type) {
    json p(json::value_t::object);
    p["label"] = EngineCodec::writeString(a.label);
    p["currentLabel"] = EngineCodec::writeString(a.currentLabel);
    p["animationTime"] = EngineCodec::writeNumber(a.animationTime);
    p["animationFrame"] = EngineCodec::writeInt(a.animationFrame);
    p["totalFrames"] = EngineCodec::writeInt(a.totalFrames);
    p["hitDispatched"] = EngineCodec::writeBool(a.hitDispatched);
    return codecRecords::propertiesRecord(type, std::move(p));
}

void PlayerAnimationCodec::readFresh(engine::PlayerAnimation& a, const json& record) {
    setFields(a, record);
}

void PlayerAnimationCodec::readOverRecord(engine::PlayerAnimation& a, const json& record) {
    setFields(a, record);
    std::shared_ptr<engine::BitmapFrames> frames = a.framesOf(a.currentLabel);
    // With no frames for the label, the restored fields stay and the component keeps the animation
    // and picture it had.
    if (!frames) return;
    a.animation = std::move(frames);
    // The animation stays set even when there is no container to show it on; front() needs at
    // least one frame.
    if (!a.container || a.animation->frames.empty()) return;
    a.container->show(a.animation->frames.front());
}

}  // namespace lobwick::data
