#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite. Usage: ./test.sh [dev|asan]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
preset=${1:-dev}
bash deps/setup.sh --tests
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
