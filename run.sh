#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

need "${GAME_PACKAGES[@]}"
build release hamworks
exec build/release/hamworks
