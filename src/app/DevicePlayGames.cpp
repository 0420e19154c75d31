/*
 * Turns the "playGames" section of a device scenario file into the App's game service: one
 * function reads the section, the other configures a scripted service from it and hands it over.
 */
#include "app/DevicePlayGames.h"

#include <memory>
#include <string>

#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "platform/core/Log.h"
#include "platform/native/DeviceScenario.h"
#include "shell/App.h"

namespace lobwick {

void usePlayGamesSection(shell::App& app, const nlohmann::json& section) {
    if (section.is_null()) return;
    auto games = std::make_shared<nativeExtensions::ScriptedPlayGames>();
    std::string why;
    // A false result is only logged: the service is installed with whatever it could take from the
    // section.
    if (!games->configure(section, why))
        platform::log::warning("DeviceScenario", "the \"playGames\" section is used in part: " + why);
    app.setPlayGames(std::move(games));
}

// Read again here: the native sides took their sections before the application existed.
nlohmann::json playGamesSection(const std::string& path) {
    if (path.empty()) return nullptr;
    platform::native::DeviceScenario scenario;
    if (!scenario.load(path)) return nullptr;
    return scenario.section("playGames");
}

}  // namespace lobwick
