#!/usr/bin/env bash
# Installs what is missing, builds and shows the standard buttons through the art viewer (until the
# game can be played): a window where there is a display, else a PNG. Extra arguments go to the viewer.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash deps/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
view=(build/release/tools/artview/lobwick-artview StandardButtonUp StandardButtonDown StandardButtonGrey
      --scale 2 --out build/release/artview.png)
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "${view[@]}" --window "$@"
else
  exec "${view[@]}" "$@"
fi
