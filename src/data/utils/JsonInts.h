#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>

namespace lobwick::data {

// A stored value as an integer when it is a whole number within [lo, hi] (3.0 counts, 3.5 and
// "3" do not); none otherwise. Reading a stored number with json's own get<int> would cast a
// 1e300 or a 4.5e9 out of range.
inline std::optional<std::int32_t> intIn(const nlohmann::json& v, std::int32_t lo, std::int32_t hi) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (hi < 0 || u > static_cast<std::uint64_t>(hi)) return std::nullopt;
        if (lo > 0 && u < static_cast<std::uint64_t>(lo)) return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < lo || i > hi) return std::nullopt;
        return static_cast<std::int32_t>(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || d < lo || d > hi) return std::nullopt;
        return static_cast<std::int32_t>(d);
    }
    return std::nullopt;
}

}  // namespace lobwick::data
