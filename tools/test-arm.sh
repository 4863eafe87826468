#!/usr/bin/env bash
# Cross-compiles the screenless tests for 64-bit ARM into build/arm64 and runs them under qemu-user.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

ARM_PACKAGES=(
    libfreetype-dev libfontconfig-dev libglm-dev libyaml-cpp-dev nlohmann-json3-dev libfmt-dev
    libboost1.81-dev libtsl-ordered-map-dev libgtest-dev libgmock-dev
)
sysroot=$PWD/build/arm64-sysroot

# An apt that believes in an empty arm64 machine, so that this one gains no second architecture.
arm_apt() {
    apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o Debug::NoLocking=1 \
        -o APT::Sandbox::User="$(id -un)" -o Dir::State="$sysroot/apt" -o Dir::Cache="$sysroot/apt" \
        -o Dir::State::status=/dev/null "$@"
}

make_sysroot() {
    echo "Unpacking the arm64 libraries into $sysroot"
    rm -rf "$sysroot"
    mkdir -p "$sysroot"/apt/{lists,archives}/partial "$sysroot/root"
    arm_apt update
    arm_apt install -y --download-only --no-install-recommends "${ARM_PACKAGES[@]}"
    local package link
    for package in "$sysroot"/apt/archives/*.deb; do dpkg-deb -x "$package" "$sysroot/root"; done

    # An absolute link would lead to this machine's own libraries.
    find "$sysroot/root" -type l -lname '/*' | while read -r link; do
        ln -sfnr "$sysroot/root$(readlink "$link")" "$link"
    done
    # qemu looks in the sysroot first: the tests must find this machine's fonts, as they do natively.
    rm -rf "$sysroot/apt" "$sysroot"/root/{etc,var,usr/share/fonts,usr/share/fontconfig}
    echo "${ARM_PACKAGES[*]}" >"$sysroot/packages"
}

need "${GAME_PACKAGES[@]}" g++-aarch64-linux-gnu qemu-user
[ "$(cat "$sysroot/packages" 2>/dev/null)" = "${ARM_PACKAGES[*]}" ] || make_sysroot
build arm64 hamworks_tests
run_tests arm64
