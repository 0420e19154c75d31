#pragma once

// Kept for the files that still include it by this name; the unlock-only service is PlayGames.
#include "nativeExtensions/gameCenter/PlayGames.h"
