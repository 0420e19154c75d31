#pragma once

#include "platform/ecs/AnyObject.h"
#include "platform/ecs/Codec.h"
#include "platform/ecs/ObjectRef.h"
#include "platform/ecs/TypeId.h"
#include "platform/ecs/TypeInfo.h"
#include "platform/signals/Signal.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lobwick::platform::ecs {

class Engine;
class JsonWriter;

// Writes a whole engine as JSON text and lays such a text back over a live engine, component by
// component, through the codec registered for each type.
//
//   EngineCodec codec;
//   Reflection<Position>(codec, "com.example.components::Position")
//       .field("x", &Position::x).field("y", &Position::y).field("z", &Position::z);
//   codec.registerCodec(std::make_shared<AudioCodec>(), {typeId<Audio>()});
//   std::string text = codec.write(engine);
//   codec.readOver(text, freshEngine);
//
// Stored form: {"entities": [{"name", "components": [ids]}...], "components": [records with "id"
// counted from 1]}. A component object held by several entities is written once; a component
// whose type has no codec, or whose codec writes nullopt, is left out.
//
// Reading: every component record is first built anew by its type's codec (read). Then, for each
// entity record whose name the engine knows, each built object is laid over the entity's component
// of the same type (readOver), or added to the entity when it has none; an entity record with an
// unknown name becomes a new entity. Records of unknown types are skipped. Last,
// decodingComplete is sent with the engine.
class EngineCodec {
  public:
    EngineCodec();
    ~EngineCodec();
    EngineCodec(const EngineCodec&) = delete;
    EngineCodec& operator=(const EngineCodec&) = delete;

    // Names a type and makes it reflected (see Reflection). Its codec becomes the reflection codec
    // unless a codec has been registered for it already. Naming a type again renames it.
    TypeInfo& defineType(TypeId type, std::string qualifiedName, std::function<AnyObject()> create);
    // Registers a codec for the types; a later registration for a type replaces an earlier one.
    void registerCodec(std::shared_ptr<Codec> codec, std::initializer_list<TypeId> types);

    const TypeInfo* findType(TypeId type) const;
    const TypeInfo* findType(std::string_view qualifiedName) const;
    // The qualified name of a type, empty when it has none.
    const std::string& typeName(TypeId type) const;
    Codec* codecFor(TypeId type) const;

    // The engine as JSON (text or document).
    nlohmann::json writeJson(const Engine& engine);
    std::string write(const Engine& engine);
    // The same text streamed: the "components" and "entities" members into an object the caller
    // has begun (keys after them come later in byte order).
    void writeMembers(const Engine& engine, JsonWriter& out);
    // Lays a stored text over the engine. False, with the engine untouched, when the text is not a
    // JSON object.
    bool readOver(std::string_view text, Engine& engine);
    bool readOverJson(const nlohmann::json& root, Engine& engine);

    // Sent with the engine when a read has finished; codecs add one-time listeners here.
    Signal<Engine&> decodingComplete;

    // For codecs: nested values.
    // A nullptr object or one without a codec gives {"value": null}; a codec that leaves the
    // object out gives a bare null.
    nlohmann::json writeValue(ObjectRef object);
    void writeValueTo(ObjectRef object, JsonWriter& out);
    // An empty record gives an empty AnyObject; else the read of the record type's codec.
    AnyObject readValue(const nlohmann::json& record);
    // Nothing for an empty record or when the field does not hold an object of the record's type;
    // else the readOverField of the record type's codec.
    void readOverField(ObjectRef owner, std::string_view field, const nlohmann::json& record);
    // The object held in a reflected field of `owner`, or an empty ref.
    ObjectRef fieldObject(ObjectRef owner, std::string_view field) const;
    // A blank instance of a named type, or an empty AnyObject.
    AnyObject create(std::string_view qualifiedName) const;

    // For codecs: native value records. Numbers are chosen by value: a whole number in the 32-bit
    // signed range is "int", any other "Number", and NaN or an infinity has a null "value".
    static nlohmann::json writeNone();
    static nlohmann::json writeNumber(double v);
    static nlohmann::json writeInt(int v);
    static nlohmann::json writeUint(unsigned v);
    static nlohmann::json writeBool(bool v);
    static nlohmann::json writeString(const std::string& v);
    // The same records streamed.
    static void writeNumberTo(double v, JsonWriter& out);
    static void writeIntTo(int v, JsonWriter& out);
    static void writeBoolTo(bool v, JsonWriter& out);
    static void writeStringTo(std::string_view v, JsonWriter& out);

    // A record without "type", or whose "value" is null. Not a JSON object counts as empty too.
    static bool isEmptyRecord(const nlohmann::json& record);
    // The record's "type", empty when absent.
    static std::string_view recordType(const nlohmann::json& record);
    // A record of another kind gives the empty value: 0, false, empty text. A "Number" whose
    // value is null reads as NaN, since that is how NaN is written; {"value": null} reads as 0.
    static double readNumber(const nlohmann::json& record);
    static int readInt(const nlohmann::json& record);
    static unsigned readUint(const nlohmann::json& record);
    static bool readBool(const nlohmann::json& record);
    static std::string readString(const nlohmann::json& record);

  private:
    TypeInfo& entry(TypeId type);

    std::unordered_map<TypeId, std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::shared_ptr<Codec> _reflection;
};

}  // namespace lobwick::platform::ecs
