#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/vo/PlayerConfig.h"

namespace lobwick::data {

// The 25 attributes that make a character, copied from one profile to a new one; `userControlled`
// is not among them.
std::shared_ptr<engine::PlayerConfig> copyCharacter(const engine::PlayerConfig& from);

nlohmann::json characterToJson(const engine::PlayerConfig& player);
// Missing or mistyped members keep their defaults.
std::shared_ptr<engine::PlayerConfig> characterFromJson(const nlohmann::json& json);

}  // namespace lobwick::data
