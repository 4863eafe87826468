#!/usr/bin/env bash
# Runs clang-tidy on the given files, or on all of src/.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

need "${GAME_PACKAGES[@]}" clang-16 clang-tidy-16
# Clang cannot read GCC's precompiled headers, so it gets a configuration of its own.
cmake --preset dev -B build/tidy -DCMAKE_CXX_COMPILER=clang++-16 -DHAM_TESTS=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null

[ $# -gt 0 ] || set -- $(git ls-files 'src/*.cpp')
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 4 clang-tidy-16 -p build/tidy --quiet
