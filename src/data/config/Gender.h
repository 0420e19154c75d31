/*
 * Gender ids as text; GameModes::getSetsForSlams compares against female.
 */
#pragma once

#include <string_view>

namespace lobwick::data {

struct Gender {
    static constexpr std::string_view male = "male";
    static constexpr std::string_view female = "female";
};

}  // namespace lobwick::data
