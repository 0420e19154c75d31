#pragma once

// Kept for the files that still include it by this name.
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
