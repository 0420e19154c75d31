#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace lobwick {

namespace shell {
class App;
}

// Gives the application the unlock-only game service that a device scenario's "playGames"
// section describes. Without the section (null) the application keeps its own; a bad value is
// logged with its reason and the rest of the section is used.
void usePlayGamesSection(shell::App& app, const nlohmann::json& section);

// The "playGames" section of the device scenario file at `path`, or null (no path, no file, no
// such section).
nlohmann::json playGamesSection(const std::string& path);

}  // namespace lobwick
