#!/usr/bin/env bash
# Makes the game's sound clips again (resources/Audio/) from the recipes in
# tools/audiogen/ClipRecipes.cpp. Needs espeak-ng, sox and oggenc, installed here when missing;
# the game itself needs none of them. Extra arguments go to the tool (--only NAME, --jobs N).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh espeak-ng vorbis-tools
cmake --preset release >/dev/null
cmake --build --preset release --target quindle-audiogen
build/release/tools/audiogen/quindle-audiogen "$@"
