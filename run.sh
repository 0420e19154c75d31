#!/usr/bin/env bash
# Installs what is missing, builds and plays a match against the computer: in a window where there is
# a display (mouse and keyboard, with sound), otherwise a seeded headless match of the computer against
# itself that prints the score and writes a few screenshots. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash deps/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
game=build/release/lobwick
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
else
  exec "$game" --headless --autoplay --seed 42 --screenshots build/release/screenshots "$@"
fi
