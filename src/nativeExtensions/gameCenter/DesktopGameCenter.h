#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nativeExtensions/gameCenter/GCAchievement.h"
#include "nativeExtensions/gameCenter/GCLeaderboard.h"
#include "nativeExtensions/gameCenter/GCLocalPlayer.h"
#include "nativeExtensions/gameCenter/GCPlayer.h"
#include "platform/native/NativeExtension.h"

namespace lobwick::nativeExtensions {

// The desktop's native side of the game service, answering its "GC_" methods as a phone would,
// driven by the "gameCenter" part of a device scenario or by a test through `scenario`.
//
// - "GC_isSupported" answers `supported` (false with no scenario: the desktop has no service).
// - A sign-in answers "LocalPlayerAuthenticated" or "LocalPlayerNotAuthenticated", or nothing.
// - "GC_getLocalPlayer" answers the local player while signed in, else none.
// - A report, load or view made while not signed in answers "NotAuthenticated".
// - Reports answer their reported or not-reported message, or nothing, by `report`.
// - Loads answer "Load...Complete" with a fresh key, or "Load...Failed", or nothing, by `load`.
//   The result is taken when the load is made and held under the key until its "GC_getStored..."
//   call, which answers it once: a second call with the same key answers none. A result of none
//   (achievements or friends set to none) is answered as none.
// - Each view closes at once: "GameCenterViewRemoved".
// Every message waits `delayMs` of the program's clock.
class DesktopGameCenter : public platform::native::NativeExtension {
  public:
    enum class Outcome { yes, no, none };

    struct Scenario {
        bool supported = false;
        Outcome signIn = Outcome::yes;
        std::optional<GCLocalPlayer> localPlayer = GCLocalPlayer{"desktop-player", "Player"};
        std::optional<std::vector<GCAchievement>> achievements = std::vector<GCAchievement>{};
        // Not in a scenario file: what the friend and leaderboard loads find.
        std::optional<std::vector<GCPlayer>> friends = std::vector<GCPlayer>{};
        std::vector<GCScore> scores;
        Outcome load = Outcome::yes;
        Outcome report = Outcome::yes;
        double delayMs = 0;
    };

    explicit DesktopGameCenter(std::filesystem::path storageDir = {});

    platform::native::NativeValue call(const platform::native::ExtensionContext& context,
                                       const std::string& method,
                                       const platform::native::NativeArgs& args) override;
    // Reads "supported", "signIn", "localPlayer", "achievements", "load", "report" and "delayMs";
    // a bad value is named in `why` and leaves that setting as it was.
    bool configure(const nlohmann::json& section, std::string& why) override;

    // Test API: what the next answers are.
    Scenario scenario;
    bool signedIn() const { return _signedIn; }
    // Results held for a "GC_getStored..." call.
    std::size_t storedResults() const { return _stored.size(); }

  private:
    void send(const platform::native::ExtensionContext& context, const std::string& level,
              const std::string& code = "");
    // A load: a held result under a fresh key, or the failure, or nothing.
    void load(const platform::native::ExtensionContext& context, const std::string& what,
              platform::native::NativeValue result);
    platform::native::NativeValue takeStored(const platform::native::NativeArgs& args);

    std::filesystem::path _storageDir;
    bool _signedIn = false;
    std::uint64_t _nextKey = 1;
    std::map<std::string, platform::native::NativeValue> _stored;
};

}  // namespace lobwick::nativeExtensions
