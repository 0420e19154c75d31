#pragma once

#include "platform/ecs/AnyObject.h"
#include "platform/ecs/Codec.h"
#include "platform/ecs/FieldInfo.h"
#include "platform/ecs/TypeId.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lobwick::platform::ecs {

// What an engine codec knows of one type: its qualified name (the "type" of its records), how to
// make a blank instance, its reflected fields in registration order, and the codec that writes it.
struct TypeInfo {
    TypeId id = nullptr;
    std::string name;
    std::function<AnyObject()> create;  // empty when the type has no default constructor
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::shared_ptr<Codec> codec;

    const FieldInfo* field(std::string_view fieldName) const {
        for (auto& f : fields)
            if (f->name() == fieldName) return f.get();
        return nullptr;
    }
};

}  // namespace lobwick::platform::ecs
