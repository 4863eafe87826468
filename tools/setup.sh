# Sourced by the project's scripts: what they need, and how to get and build it.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libgles-dev libegl1 libgl1-mesa-dri
    libfreetype-dev libfontconfig-dev fonts-league-spartan xfonts-base
    libglm-dev libyaml-cpp-dev nlohmann-json3-dev libfmt-dev libboost1.81-dev
    libtsl-ordered-map-dev libgtest-dev libgmock-dev libbenchmark-dev
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs those that are missing. Anywhere but on Debian 12 it only names them.
need() {
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12, so nothing is installed. The build needs the likes of: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
    ninja -C "build/$preset" "$@"
}

# run_tests PRESET
run_tests() {
    ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}
