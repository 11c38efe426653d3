#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
#
# Remakes doc/horn-cut-ready.png, the README's picture of a template saved for
# a laser cutter: the 15 dB horn for 10368 MHz on WR-90 (entry H) saved as
# horn.svg, cut lines red, fold lines blue, labels black, rendered by
# librsvg's rsvg-convert. Run from the top folder after building.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '\nh\n10368\n22.86\n10.16\n15\nn\ny\n15 dB horn for 10368 MHz\n%s\nc\nq\n' \
  "$dir/horn.svg" | ./build/kovris >/dev/null
# The sheet (210 by 279.4 mm) at 80 dots per inch on white, cropped to the
# drawing with a small white margin (netpbm).
rsvg-convert -d 80 -p 80 -b white -o "$dir/sheet.png" "$dir/horn.svg"
pngtopnm "$dir/sheet.png" | pnmcrop -white | pnmmargin -white 12 |
  pnmtopng >doc/horn-cut-ready.png
