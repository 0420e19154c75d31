#pragma once

#include <cstdint>
#include <string>

namespace lobwick::data {

// One credited person, drawn as a character with a name and a title (a string id).
struct CreditConfig {
    int level = 0;
    std::string fullName;
    std::string title;
    bool female = false;
    bool leftHanded = false;
    std::string hairStyle;
    std::string headGear;
    std::uint32_t skinColour = 0;
    std::uint32_t hairColour = 0;
    std::uint32_t hatColour = 0;
    std::uint32_t kitColour = 0;
    std::uint32_t kitSecondaryColour = 0;
};

}  // namespace lobwick::data
