/*
 * Turns objects into records and back by looking up the TypeInfo of their type and letting each
 * FieldInfo handle its own value. Nested objects go back through the EngineCodec passed along, so
 * the recursion runs through it and this class holds no state. A type that is not found yields an
 * empty result or leaves the target untouched.
 */
#include "platform/ecs/ReflectionCodec.h"

#include "platform/ecs/EngineCodec.h"
#include "platform/ecs/JsonWriter.h"

namespace lobwick::platform::ecs {

using nlohmann::json;

namespace {

// The "properties" of a record, or nullptr. Walks the underlying map directly.
const json::object_t* propertiesOf(const json& record) {
    // The pointer returned borrows from the record and is valid only while that record lives
    // unchanged.
    if (!record.is_object()) return nullptr;
    const auto& members = record.get_ref<const json::object_t&>();
    auto it = members.find("properties");
    if (it == members.end() || !it->second.is_object()) return nullptr;
    return &it->second.get_ref<const json::object_t&>();
}

}  // namespace

std::optional<json> ReflectionCodec::write(ObjectRef object, EngineCodec& codec) {
    const TypeInfo* info = codec.findType(object.type);
    if (!info || !object) return std::nullopt;
    json properties = json::object();
    for (auto& f : info->fields)
        properties[f->name()] = f->write(object, codec);
    // Moved in: a braced list would copy the whole of it.
    json record(json::value_t::object);
    record["type"] = info->name;
    record["properties"] = std::move(properties);
    return record;
}

bool ReflectionCodec::writeTo(ObjectRef object, EngineCodec& codec, JsonWriter& out, int id) {
    const TypeInfo* info = codec.findType(object.type);
    // Refused before anything is appended, so on false the writer's text is unchanged.
    if (!info || !object) return false;
    // Members in the order a document keeps them: "id" < "properties" < "type".
    out.beginObject();
    if (id > 0) out.key("id").value(id);
    out.key("properties").beginObject();
    // writeOrder is sorted with repeated names dropped, which matches the key order of the map
    // that write() fills.
    for (const FieldInfo* f : info->writeOrder) {
        out.key(f->name());
        f->writeTo(object, codec, out);
    }
    out.endObject();
    out.key("type").value(info->name);
    out.endObject();
    return true;
}

AnyObject ReflectionCodec::read(const json& record, EngineCodec& codec) {
    const TypeInfo* info = codec.findType(EngineCodec::recordType(record));
    if (!info || !info->create) return {};
    AnyObject made = info->create();
    const json::object_t* props = propertiesOf(record);
    if (!props) return made;
    // Fields are set in the record's key order, not registration order; names the type lacks are
    // skipped.
    for (const auto& [name, value] : *props)
        if (const FieldInfo* f = info->field(name)) f->set(made, value, codec);
    return made;
}

void ReflectionCodec::readOver(ObjectRef object, const json& record, EngineCodec& codec) {
    const TypeInfo* info = codec.findType(object.type);
    const json::object_t* props = info && object ? propertiesOf(record) : nullptr;
    if (!props) return;
    for (const auto& [name, value] : *props) {
        const FieldInfo* f = info->field(name);
        if (!f) continue;
        // With a null record, a current 5 goes to layOver and stays 5. A null shared pointer has
        // no object to lay a record over, so set makes one.
        if (f->isEmpty(object))
            f->set(object, value, codec);
        else
            f->layOver(object, value, codec);
    }
}

}  // namespace lobwick::platform::ecs
