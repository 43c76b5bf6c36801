#!/usr/bin/env bash
# Compiles each of the game's libraries as one unity source (without optimisation), so that two
# sources of a library that give one name to different things in their unnamed namespaces fail
# here, whichever batches the normal build happens to make. The release build puts a few sources
# in each batch (QUINDLE_UNITY_BATCH), where such a clash would surface only when the batches
# shift.
# Usage: scripts/unity-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build/unity-check
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE=-O0 -DQUINDLE_UNITY_BUILD=ON -DQUINDLE_UNITY_BATCH=0 \
  -DQUINDLE_BUILD_TESTS=OFF -DQUINDLE_BUILD_BENCH=OFF -DQUINDLE_WERROR=ON >/dev/null
libraries=$(sed -n 's/^quindle_library(\([a-z_]*\) .*/\1/p' CMakeLists.txt)
# shellcheck disable=SC2086
cmake --build "$build" --target $libraries
echo "unity-check: every library compiles as one source"
