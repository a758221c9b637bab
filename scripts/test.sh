#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Extra arguments go to cmake.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WITH_TESTS=1 "$root/scripts/setup.sh"
"$root/scripts/build.sh" "$@"
# The desktop tests draw real frames: without a display they get a virtual one.
source "$root/scripts/virtual_display.sh"
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
