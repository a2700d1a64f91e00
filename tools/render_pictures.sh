#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the program's pictures from their SVG sources in assets/svg/ to the PNG files in
# assets/pictures/. The PNG files are committed, so building the program never needs this;
# run it after changing a drawing or one of the generators, then commit both.
#
# Needs: python3, rsvg-convert (Debian package librsvg2-bin), the DejaVu fonts (for the text
# in the drawings); optipng (package optipng) if present, to shrink the files.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
svg="$root/assets/svg"
out="$root/assets/pictures"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "render_pictures.sh: rsvg-convert not found (apt-get install librsvg2-bin)" >&2
    exit 1
fi

# The venue drawings and the flags are made from tables; the other drawings are edited by hand.
python3 "$root/tools/make_venue_svgs.py" "$svg/venues"
python3 "$root/tools/make_flag_svgs.py" "$svg/menu"

mkdir -p "$out/venues" "$out/menu"

# render SOURCE.svg WIDTH HEIGHT TARGET.png: the picture at its size, and TARGET@2x.png at twice
# that for screens of two (or one and a half) device pixels a pixel, which Qt picks by the name.
render() {
    one "$1" "$2" "$3" "$4"
    one "$1" $(($2 * 2)) $(($3 * 2)) "${4%.png}@2x.png"
}
one() {
    rsvg-convert --width "$2" --height "$3" --format png --output "$4" "$1"
    if command -v optipng >/dev/null 2>&1; then
        optipng -quiet -o2 -strip all "$4"
    fi
}

render "$svg/trophy.svg" 209 500 "$out/trophy_tall.png"
render "$svg/trophy.svg" 60 143 "$out/trophy_small.png"
render "$svg/program.svg" 145 137 "$out/program.png"
render "$svg/crest.svg" 25 25 "$out/crest.png"
render "$svg/tribute.svg" 151 201 "$out/tribute.png"
render "$svg/arrow_left.svg" 16 16 "$out/arrow_left.png"
render "$svg/arrow_right.svg" 16 16 "$out/arrow_right.png"

for f in "$svg"/venues/*.svg; do
    render "$f" 353 241 "$out/venues/$(basename "$f" .svg).png"
done
for f in "$svg"/menu/*.svg; do
    render "$f" 16 16 "$out/menu/$(basename "$f" .svg).png"
done

# The program's icon in the sizes of the desktop's icon theme (hicolor); the SVG itself is the
# scalable one.
mkdir -p "$out/icon"
for size in 16 24 32 48 64 128 256; do
    one "$svg/icon.svg" $size $size "$out/icon/$size.png"
done

echo "render_pictures.sh: $(find "$out" -name '*.png' | wc -l) pictures in $out"
