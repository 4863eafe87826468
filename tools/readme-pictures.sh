#!/usr/bin/env bash
# Makes the README's pictures anew with the gallery.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

need "${GAME_PACKAGES[@]}" imagemagick
build release hamworks_gallery

shots=build/readme-pictures
rm -rf $shots
build/release/hamworks_gallery $shots Readme >/dev/null
for world in 1 2 3; do
    convert $shots/ReadmeWorld$world.png -quality 88 docs/pictures/world-$world.jpg
done
convert -delay 10 $shots/ReadmeTour*.png -resize 270x +dither +remap -layers Optimize \
    docs/pictures/tour.gif
