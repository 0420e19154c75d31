#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: a window where there is a display,
# else a short headless demo. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash deps/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec build/release/lobwick "$@"
else
  exec build/release/lobwick --headless "$@"
fi
