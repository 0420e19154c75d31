#pragma once

#include "platform/ecs/AnyObject.h"
#include "platform/ecs/Codec.h"
#include "platform/ecs/EngineCodec.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace lobwick::data {

// The codec of one component type of the saved match. The casts, the record's type name and the
// fresh object are done here once; a codec states only how it writes a T and lays a record over
// one, and, when a fresh object needs more than a blank T, how it fills one.
template <class T>
class ComponentCodec : public platform::ecs::Codec {
  public:
    std::optional<nlohmann::json> write(platform::ecs::ObjectRef object,
                                        platform::ecs::EngineCodec& codec) final {
        const T* component = object.as<T>();
        if (!component) return std::nullopt;
        return writeRecord(*component, codec.typeName(object.type));
    }
    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec&) final {
        auto component = std::make_shared<T>();
        readFresh(*component, record);
        return platform::ecs::AnyObject::of(component);
    }
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec&) final {
        if (T* component = object.as<T>()) readOverRecord(*component, record);
    }

  protected:
    // `type` is the record's "type".
    virtual nlohmann::json writeRecord(const T& component, const std::string& type) = 0;
    virtual void readOverRecord(T& component, const nlohmann::json& record) = 0;
    // Blank by default: what these records hold mostly lives in the pictures of the world they
    // are laid over.
    virtual void readFresh(T&, const nlohmann::json&) {}
};

}  // namespace lobwick::data
