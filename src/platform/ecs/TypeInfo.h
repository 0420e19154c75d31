#pragma once

#include "platform/ecs/AnyObject.h"
#include "platform/ecs/Codec.h"
#include "platform/ecs/FieldInfo.h"
#include "platform/ecs/TypeId.h"

#include <algorithm>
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
    // The fields in the order a written record lists them: by name, a name given twice written
    // once with its last field (as a document keyed by name holds them). Kept by orderFields.
    std::vector<const FieldInfo*> writeOrder;

    void orderFields() {
        writeOrder.clear();
        for (auto& f : fields)
            writeOrder.push_back(f.get());
        std::stable_sort(writeOrder.begin(), writeOrder.end(),
                         [](const FieldInfo* a, const FieldInfo* b) { return a->name() < b->name(); });
        // Of a run of equal names the last registered stays.
        std::vector<const FieldInfo*> unique;
        for (std::size_t i = 0; i < writeOrder.size(); ++i)
            if (i + 1 == writeOrder.size() || writeOrder[i + 1]->name() != writeOrder[i]->name())
                unique.push_back(writeOrder[i]);
        writeOrder = std::move(unique);
    }

    const FieldInfo* field(std::string_view fieldName) const {
        for (auto& f : fields)
            if (f->name() == fieldName) return f.get();
        return nullptr;
    }
};

}  // namespace lobwick::platform::ecs
