/*
 * Turns an engine into JSON and back, leaving each component to the codec of its type. Writing
 * finds the codec by TypeId and reading by the record's "type" text; both lookups end at the same
 * TypeInfo, so types are defined and codecs registered beforehand. writeJson and writeMembers walk
 * the entities alike, one building a document and the other streaming text, and number the
 * components from 1. readOverJson builds the components first, then hands them to entities by
 * those numbers. Codecs call back into the value and record functions for nested data.
 */
#include "platform/ecs/EngineCodec.h"

#include "platform/ecs/Engine.h"
#include "platform/ecs/JsonWriter.h"
#include "platform/ecs/ReflectionCodec.h"
#include "platform/math/Numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace lobwick::platform::ecs {

using nlohmann::json;

namespace {

// Gives nullptr for a non-object too, so callers may pass whatever JSON they were handed. The
// pointer leads into object and lasts only as long as that member does.
const json* member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The "value" of a native record of the given kind, or nullptr.
const json* nativeValue(const json& record, std::string_view kind) {
    if (EngineCodec::recordType(record) != kind) return nullptr;
    return member(record, "value");
}

// Both kinds count because writeNumber picks by value: one field may be stored as "int" when it
// holds 3 and as "Number" when it holds 3.5.
bool isNumberRecord(const json& record) {
    std::string_view t = EngineCodec::recordType(record);
    return t == "int" || t == "Number";
}

}  // namespace

EngineCodec::EngineCodec() : _reflection(std::make_shared<ReflectionCodec>()) {}

EngineCodec::~EngineCodec() = default;

// Makes the slot on first mention, by defineType or registerCodec, whichever comes first. The
// TypeInfo sits behind a unique_ptr and is not erased, so the raw pointers in _byName stay good as
// the map grows.
TypeInfo& EngineCodec::entry(TypeId type) {
    auto& slot = _types[type];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->id = type;
    }
    return *slot;
}

TypeInfo& EngineCodec::defineType(TypeId type, std::string qualifiedName, std::function<AnyObject()> create) {
    TypeInfo& info = entry(type);
    if (!info.name.empty()) {
        // The old name is dropped only while it still leads to this type. If A and then B were
        // named "x", "x" leads to B, and renaming A to "y" must leave it there.
        auto it = _byName.find(info.name);
        if (it != _byName.end() && it->second == &info) _byName.erase(it);
    }
    info.name = std::move(qualifiedName);
    info.create = std::move(create);
    // A codec registered before the type was defined is kept; one registered later replaces the
    // reflection codec.
    if (!info.codec) info.codec = _reflection;
    _byName[info.name] = &info;
    return info;
}

// Gives the types a codec but no name. Reading looks types up by name, so a type also needs
// defineType to be found there.
void EngineCodec::registerCodec(std::shared_ptr<Codec> codec, std::initializer_list<TypeId> types) {
    for (TypeId t : types)
        entry(t).codec = codec;
}

const TypeInfo* EngineCodec::findType(TypeId type) const {
    auto it = _types.find(type);
    return it == _types.end() ? nullptr : it->second.get();
}

const TypeInfo* EngineCodec::findType(std::string_view qualifiedName) const {
    if (qualifiedName.empty()) return nullptr;
    auto it = _byName.find(std::string(qualifiedName));
    return it == _byName.end() ? nullptr : it->second;
}

const std::string& EngineCodec::typeName(TypeId type) const {
    // Static, so that a reference can be returned for an unknown type.
    static const std::string none;
    const TypeInfo* info = findType(type);
    return info ? info->name : none;
}

Codec* EngineCodec::codecFor(TypeId type) const {
    const TypeInfo* info = findType(type);
    return info ? info->codec.get() : nullptr;
}

// Suppose the first entity holds P and V and the second holds that same P and F. P gets id 1, V 2
// and F 3, and the entity lists become [1, 2] and [1, 3].
json EngineCodec::writeJson(const Engine& engine) {
    json entities = json::array();
    json components = json::array();
    // Keyed by object and type: the same object met again is the same component.
    std::map<std::pair<const void*, TypeId>, int> ids;
    // Remembers components that were left out, so one shared by several entities is not put to its
    // codec again.
    std::map<std::pair<const void*, TypeId>, bool> excluded;
    int nextId = 1;
    for (const auto& e : engine.entities()) {
        json list = json::array();
        for (const AnyObject& c : e->components()) {
            const auto key = std::make_pair(static_cast<const void*>(c.object.get()), c.type);
            if (auto it = ids.find(key); it != ids.end()) {
                list.push_back(it->second);
                continue;
            }
            if (excluded.count(key)) continue;
            Codec* codec = codecFor(c.type);
            std::optional<json> record = codec ? codec->write(ObjectRef(c), *this) : std::nullopt;
            // A record that is not a JSON object is left out as well, since it could not take the
            // "id" member.
            if (!record || !record->is_object()) {
                excluded[key] = true;
                continue;
            }
            (*record)["id"] = nextId;
            ids[key] = nextId;
            list.push_back(nextId);
            components.push_back(std::move(*record));
            // Only a written component uses up a number, so the ids run without gaps.
            ++nextId;
        }
        json record(json::value_t::object);
        record["name"] = e->name();
        record["components"] = std::move(list);
        entities.push_back(std::move(record));
    }
    json root(json::value_t::object);
    root["entities"] = std::move(entities);
    root["components"] = std::move(components);
    return root;
}

std::string EngineCodec::write(const Engine& engine) {
    JsonWriter out;
    out.beginObject();
    writeMembers(engine, out);
    out.endObject();
    return out.take();
}

// Must keep to the same rules for ids and left-out components as writeJson. Members are written in
// byte order, "components" before "entities" and "components" before "name", which is also the
// order in which nlohmann::json keeps its keys.
void EngineCodec::writeMembers(const Engine& engine, JsonWriter& out) {
    // The components come first in the text, but their ids are given walking the entities: the
    // entities' lists are kept until the components are written.
    std::vector<std::vector<int>> lists;
    lists.reserve(engine.entities().size());
    std::map<std::pair<const void*, TypeId>, int> ids;
    std::map<std::pair<const void*, TypeId>, bool> excluded;
    int nextId = 1;
    out.key("components").beginArray();
    for (const auto& e : engine.entities()) {
        // One list for each entity, even an empty one, so that lists[i] below belongs to the i-th
        // entity. The engine's entities must therefore stay unchanged between the two walks.
        std::vector<int>& list = lists.emplace_back();
        for (const AnyObject& c : e->components()) {
            const auto key = std::make_pair(static_cast<const void*>(c.object.get()), c.type);
            if (auto it = ids.find(key); it != ids.end()) {
                list.push_back(it->second);
                continue;
            }
            if (excluded.count(key)) continue;
            Codec* codec = codecFor(c.type);
            // The id is passed in because a streamed record cannot be given one afterwards. A
            // codec that returns false must have written nothing, as nothing here takes it back.
            if (!codec || !codec->writeTo(ObjectRef(c), *this, out, nextId)) {
                excluded[key] = true;
                continue;
            }
            ids[key] = nextId;
            list.push_back(nextId);
            ++nextId;
        }
    }
    out.endArray();
    out.key("entities").beginArray();
    std::size_t i = 0;
    for (const auto& e : engine.entities()) {
        out.beginObject().key("components").beginArray();
        for (int id : lists[i])
            out.value(id);
        out.endArray();
        out.key("name").value(e->name());
        out.endObject();
        ++i;
    }
    out.endArray();
}

bool EngineCodec::readOver(std::string_view text, Engine& engine) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    return readOverJson(root, engine);
}

// A missing or non-array member counts as an empty list, so {} changes no entity, yet still sends
// decodingComplete and returns true. Nothing is removed: live entities and components that the
// document doesn't mention stay.
bool EngineCodec::readOverJson(const json& root, Engine& engine) {
    if (!root.is_object()) return false;
    static const json emptyArray = json::array();
    const json* comps = member(root, "components");
    const json* ents = member(root, "entities");
    if (!comps || !comps->is_array()) comps = &emptyArray;
    if (!ents || !ents->is_array()) ents = &emptyArray;

    // The record is kept beside the object built from it because laying it over a live component
    // reads the record again. It points into root.
    struct Built {
        const json* record;
        AnyObject object;
    };
    std::map<std::int64_t, Built> built;
    for (const json& record : *comps) {
        const json* id = member(record, "id");
        if (!id || !id->is_number_integer()) continue;
        const TypeInfo* info = findType(recordType(record));
        if (!info || !info->codec) continue;
        AnyObject object = info->codec->read(record, *this);
        // When two records share an id, the later one that builds an object wins. A record that
        // builds none leaves no entry, and entities listing its id go without it.
        if (object) built[id->get<std::int64_t>()] = Built{&record, std::move(object)};
    }

    for (const json& er : *ents) {
        if (!er.is_object()) continue;
        const json* nameJson = member(er, "name");
        const std::string name =
            nameJson && nameJson->is_string() ? nameJson->get<std::string>() : std::string();
        std::vector<const Built*> list;
        if (const json* ids = member(er, "components"); ids && ids->is_array()) {
            for (const json& id : *ids) {
                if (!id.is_number_integer()) continue;
                auto it = built.find(id.get<std::int64_t>());
                if (it != built.end()) list.push_back(&it->second);
            }
        }
        // An empty name finds nothing, so an unnamed record makes a new entity each time. A new
        // name that occurs twice makes one entity, and its second record is laid over that.
        if (Entity* entity = engine.getEntityByName(name)) {
            for (const Built* b : list) {
                // The live object is filled in place, not swapped, so nodes pointing at it keep a
                // valid component.
                if (const AnyObject* live = entity->find(b->object.type)) {
                    if (Codec* codec = codecFor(b->object.type))
                        codec->readOver(ObjectRef(*live), *b->record, *this);
                } else {
                    // Adds the built object itself, so entities that list the same id and lack the
                    // type come to share one component.
                    entity->add(b->object);
                }
            }
        } else {
            // Filled before it joins the engine, so the families are offered it once, with its
            // components complete.
            auto fresh = std::make_shared<Entity>(name);
            for (const Built* b : list)
                fresh->add(b->object);
            engine.addEntity(std::move(fresh));
        }
    }
    decodingComplete.dispatch(engine);
    return true;
}

json EngineCodec::writeValue(ObjectRef object) {
    if (!object) return writeNone();
    Codec* codec = codecFor(object.type);
    if (!codec) return writeNone();
    std::optional<json> record = codec->write(object, *this);
    return record ? std::move(*record) : json(nullptr);
}

// Writes a value even when the codec declines, because the caller may already have written the key
// it belongs to. Nested values pass 0 where engine components pass their id.
void EngineCodec::writeValueTo(ObjectRef object, JsonWriter& out) {
    Codec* codec = object ? codecFor(object.type) : nullptr;
    if (!codec) {
        out.beginObject().key("value").null().endObject();
        return;
    }
    if (!codec->writeTo(object, *this, out, 0)) out.null();
}

AnyObject EngineCodec::readValue(const json& record) {
    // Covers both forms writeValue uses for no object: {"value": null}, and a bare null, which has
    // no type.
    if (isEmptyRecord(record)) return {};
    const TypeInfo* info = findType(recordType(record));
    if (!info || !info->codec) return {};
    return info->codec->read(record, *this);
}

void EngineCodec::readOverField(ObjectRef owner, std::string_view field, const json& record) {
    if (isEmptyRecord(record)) return;
    const TypeInfo* info = findType(recordType(record));
    if (!info || !info->codec) return;
    ObjectRef held = fieldObject(owner, field);
    // The types must match exactly. An object of another type, like one facing an empty record, is
    // left as it is.
    if (!held || held.type != info->id) return;
    info->codec->readOverField(owner, field, record, *this);
}

ObjectRef EngineCodec::fieldObject(ObjectRef owner, std::string_view field) const {
    const TypeInfo* info = findType(owner.type);
    if (!info || !owner) return {};
    const FieldInfo* f = info->field(field);
    return f ? f->object(owner) : ObjectRef();
}

AnyObject EngineCodec::create(std::string_view qualifiedName) const {
    const TypeInfo* info = findType(qualifiedName);
    // An empty create function is tested for, as calling an empty std::function throws.
    return info && info->create ? info->create() : AnyObject();
}

namespace {

// Built member by member: a braced list would copy every value out of its initializer list.
json nativeRecord(const char* type, json value) {
    json record(json::value_t::object);
    record["type"] = type;
    record["value"] = std::move(value);
    return record;
}

}  // namespace

json EngineCodec::writeNone() {
    json record(json::value_t::object);
    record["value"] = nullptr;
    return record;
}

json EngineCodec::writeNumber(double v) {
    // JSON has no literal for NaN or an infinity, hence the null.
    if (!std::isfinite(v)) return nativeRecord("Number", nullptr);
    // 3.0 becomes an "int", while 2.5 and 3000000000 stay "Number". The range is tested before the
    // cast, since converting an out-of-range double to an integer is undefined.
    if (std::trunc(v) == v && v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max())
        return nativeRecord("int", static_cast<std::int32_t>(v));
    return nativeRecord("Number", v);
}

json EngineCodec::writeInt(int v) {
    return nativeRecord("int", v);
}

json EngineCodec::writeUint(unsigned v) {
    // Goes by way of double, which holds each 32-bit value exactly, so that values above the
    // signed range are stored as "Number".
    return writeNumber(static_cast<double>(v));
}

json EngineCodec::writeBool(bool v) {
    return nativeRecord("Boolean", v);
}

json EngineCodec::writeString(const std::string& v) {
    return nativeRecord("String", v);
}

namespace {

template <class V>
void nativeRecordTo(const char* type, V v, JsonWriter& out) {
    out.beginObject().key("type").value(type).key("value").value(v).endObject();
}

}  // namespace

// Makes the same choices as writeNumber; change the two together, or streamed text and document
// will differ.
void EngineCodec::writeNumberTo(double v, JsonWriter& out) {
    if (!std::isfinite(v))
        out.beginObject().key("type").value("Number").key("value").null().endObject();
    else if (std::trunc(v) == v && v >= std::numeric_limits<std::int32_t>::min() &&
             v <= std::numeric_limits<std::int32_t>::max())
        nativeRecordTo("int", static_cast<std::int64_t>(v), out);
    else
        nativeRecordTo("Number", v, out);
}

void EngineCodec::writeIntTo(int v, JsonWriter& out) {
    nativeRecordTo("int", v, out);
}

void EngineCodec::writeBoolTo(bool v, JsonWriter& out) {
    nativeRecordTo("Boolean", v, out);
}

void EngineCodec::writeStringTo(std::string_view v, JsonWriter& out) {
    nativeRecordTo("String", v, out);
}

// A typed record with no "value" member at all is not empty. The stored form of NaN is empty by
// this test, although readNumber still reads it as NaN.
bool EngineCodec::isEmptyRecord(const json& record) {
    if (recordType(record).empty()) return true;
    const json* value = member(record, "value");
    return value && value->is_null();
}

// The view points into the record's own string, so the record must outlive it.
std::string_view EngineCodec::recordType(const json& record) {
    const json* t = member(record, "type");
    if (!t || !t->is_string()) return {};
    return t->get_ref<const std::string&>();
}

double EngineCodec::readNumber(const json& record) {
    if (!isNumberRecord(record)) return 0;
    const json* v = member(record, "value");
    if (!v) return 0;
    if (v->is_number()) return v->get<double>();
    // Infinities are stored as null too, so they also come back as NaN.
    if (v->is_null() && recordType(record) == "Number") return std::numeric_limits<double>::quiet_NaN();
    return 0;
}

int EngineCodec::readInt(const json& record) {
    // Reads through readNumber, so a "Number" record is accepted as well as an "int".
    return toInt32(readNumber(record));
}

unsigned EngineCodec::readUint(const json& record) {
    return toUint32(readNumber(record));
}

bool EngineCodec::readBool(const json& record) {
    // Kinds are not converted: an "int" record holding 1 reads as false.
    const json* v = nativeValue(record, "Boolean");
    return v && v->is_boolean() && v->get<bool>();
}

std::string EngineCodec::readString(const json& record) {
    const json* v = nativeValue(record, "String");
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

}  // namespace lobwick::platform::ecs
