#pragma once

#include <optional>
#include <vector>

#include "nativeExtensions/gameCenter/GCAchievement.h"
#include "nativeExtensions/gameCenter/GCLeaderboard.h"
#include "nativeExtensions/gameCenter/GCLocalPlayer.h"
#include "nativeExtensions/gameCenter/GCPlayer.h"
#include "nativeExtensions/gameCenter/GCScore.h"
#include "platform/native/NativeValue.h"

// The game-service records as they cross the bridge: records named after their class, fields in
// constructor order. Used by the wrapper and its desktop stand-in only.
namespace lobwick::nativeExtensions::gcValues {

// A value of another kind, or a record of another class, reads as none; so does a list with any
// element that is not of the list's class. A field of the wrong kind reads as empty, false or 0.
std::optional<GCLocalPlayer> localPlayer(const platform::native::NativeValue& v);
std::optional<GCPlayer> player(const platform::native::NativeValue& v);
std::optional<GCScore> score(const platform::native::NativeValue& v);
std::optional<GCLeaderboard> leaderboard(const platform::native::NativeValue& v);
std::optional<GCAchievement> achievement(const platform::native::NativeValue& v);
std::optional<std::vector<GCPlayer>> players(const platform::native::NativeValue& v);
std::optional<std::vector<GCAchievement>> achievements(const platform::native::NativeValue& v);

platform::native::NativeValue toNative(const GCLocalPlayer& p);
platform::native::NativeValue toNative(const GCPlayer& p);
platform::native::NativeValue toNative(const GCScore& s);
platform::native::NativeValue toNative(const GCLeaderboard& b);
platform::native::NativeValue toNative(const GCAchievement& a);
platform::native::NativeValue toNative(const std::vector<GCPlayer>& list);
platform::native::NativeValue toNative(const std::vector<GCAchievement>& list);

}  // namespace lobwick::nativeExtensions::gcValues
