#pragma once

#include <nlohmann/json.hpp>

#include "platform/math/Numbers.h"

#include <string>
#include <string_view>

namespace lobwick::data::codecRecords {

// {"type", "properties"}, built member by member: a braced list would copy the properties.
inline nlohmann::json propertiesRecord(const std::string& type, nlohmann::json properties) {
    nlohmann::json record(nlohmann::json::value_t::object);
    record["type"] = type;
    record["properties"] = std::move(properties);
    return record;
}

// The "properties" of a record, an empty object when it has none.
inline const nlohmann::json& properties(const nlohmann::json& record) {
    static const nlohmann::json none = nlohmann::json::object();
    if (!record.is_object()) return none;
    auto it = record.find("properties");
    return it != record.end() && it->is_object() ? *it : none;
}

// A plain integer member beside "type" (the court and participants records), 0 when missing.
inline long long plainInt(const nlohmann::json& record, std::string_view key) {
    if (!record.is_object()) return 0;
    auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return 0;
    return platform::toInt32(it->get<double>());
}

// The value record under `key`, or an empty record.
inline const nlohmann::json& member(const nlohmann::json& props, std::string_view key) {
    static const nlohmann::json empty = nlohmann::json{{"value", nullptr}};
    auto it = props.find(key);
    return it != props.end() ? *it : empty;
}

}  // namespace lobwick::data::codecRecords
