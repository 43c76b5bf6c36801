#!/usr/bin/env bash
# Builds everything under a preset (default: release) and runs every test.
# Usage: scripts/test.sh [release|debug|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/install-deps.sh
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake --preset "$preset" -DQUINDLE_WERROR="$werror" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
