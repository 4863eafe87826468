#!/usr/bin/env bash
# Installs what is missing, builds everything into build/release and runs the tests. Needs no display.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

need "${GAME_PACKAGES[@]}"
build release
run_tests release
