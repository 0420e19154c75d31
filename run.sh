#!/usr/bin/env bash
# Installs what is missing, builds and starts the game: in a window where there is a display (mouse
# and keyboard, with sound), where a fresh install starts in onboarding; otherwise a scripted
# headless session on a fresh storage directory (tools/scripts/headless-session.txt): onboarding's
# swipe tutorial, two guided matches and casual sets in the club, every match played by the
# computer, then world domination, the maker's menu and the hub, printing the screens and the
# scores and writing screenshots.
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash deps/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
game=build/release/lobwick
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
fi
mkdir -p build/release/screenshots
storage="$(mktemp -d "${TMPDIR:-/tmp}/lobwick-session-XXXXXX")"
trap 'rm -rf "$storage"' EXIT
"$game" --headless --mute --autoplay --seed 42 --storage-dir "$storage" \
  --script tools/scripts/headless-session.txt --trace screens "$@"
