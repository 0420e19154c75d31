/*
 * Stores a player or ball wrapper as the name of its entity and links it up again on reading.
 * Linking happens in two steps: read and readOver only note the name, and the wrapper is pointed
 * at its entity when the state codec signals decodingComplete. The codec passed to read must
 * therefore belong to a read that ends in that signal.
 */
#include "data/io/EntityWrapperObjectCodec.h"

#include "engine/components/ball/BallEntityWrapper.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/EngineCodec.h"

#include <stdexcept>
#include <string>

namespace lobwick::data {

using nlohmann::json;
using platform::ecs::ObjectRef;

namespace {

platform::ecs::Entity* wrapped(ObjectRef object) {
    if (auto* p = object.as<engine::PlayerEntityWrapper>()) return p->entity();
    if (auto* b = object.as<engine::BallEntityWrapper>()) return b->entity();
    return nullptr;
}

void setEntity(ObjectRef object, platform::ecs::Entity* entity) {
    if (auto* p = object.as<engine::PlayerEntityWrapper>()) p->setEntity(entity);
    if (auto* b = object.as<engine::BallEntityWrapper>()) b->setEntity(entity);
}

}  // namespace

std::optional<json> EntityWrapperObjectCodec::write(ObjectRef object, platform::ecs::EngineCodec& codec) {
    // Other objects are declined with nullopt, which differs from the throw below for a wrapper
    // whose entity is missing or unnamed.
    if (!object.as<engine::PlayerEntityWrapper>() && !object.as<engine::BallEntityWrapper>())
        return std::nullopt;
    platform::ecs::Entity* entity = wrapped(object);
    if (!entity || entity->name().empty())
        throw std::runtime_error(
            "Entity doesn't have a name. To encode an entity as a property that entity must be named.");
    json record(json::value_t::object);
    record["type"] = codec.typeName(object.type);
    record["entity"] = entity->name();
    return record;
}

platform::ecs::AnyObject EntityWrapperObjectCodec::read(const json& record,
                                                        platform::ecs::EngineCodec& codec) {
    platform::ecs::AnyObject made = codec.create(platform::ecs::EngineCodec::recordType(record));
    // The new wrapper's shared pointer goes along as keep, so it stays alive until the signal even
    // if the caller drops it.
    if (made) pointWhenRead(ObjectRef(made), record, made.object);
    return made;
}

void EntityWrapperObjectCodec::readOver(ObjectRef object, const json& record, platform::ecs::EngineCodec&) {
    pointWhenRead(object, record);
}

void EntityWrapperObjectCodec::pointWhenRead(ObjectRef wrapper, const json& record,
                                             std::shared_ptr<void> keep) {
    // Without a non-empty name nothing is scheduled, and the wrapper keeps the entity it has.
    auto it = record.is_object() ? record.find("entity") : record.end();
    if (it == record.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return;
    // A live wrapper belongs to the world being read, which outlives the read.
    _stateCodec.decodingComplete.addOnce(
        [wrapper, keep = std::move(keep), name = it->get<std::string>()](platform::ecs::Engine& engine) {
            // The lookup waits until now because the entity may come later in the text than the
            // record naming it.
            setEntity(wrapper, engine.getEntityByName(name));
        });
}

}  // namespace lobwick::data
