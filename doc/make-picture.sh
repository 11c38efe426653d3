#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# Remakes doc/horn-15dB.png, the picture at the top of the README: the
# cutting template of a 15 dB horn for 10 GHz on WR-90, designed with entry H
# and rendered by Ghostscript. Run from the top folder after building.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '\nh\n10000\n22.86\n10.16\n15\nn\ny\n15 dB horn for 10 GHz\n%s\nc\nq\n' \
  "$dir/horn.ps" | ./build/kovris >/dev/null
gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r50 -dTextAlphaBits=4 \
  -dGraphicsAlphaBits=4 -sOutputFile=doc/horn-15dB.png "$dir/horn.ps"

# doc/pattern-15dB.png, the README's picture of the same horn's E- and
# H-plane patterns for a dish of f/D 0.5, drawn by `kovris pattern`.
./build/kovris pattern "$dir/horn.ps" --fd 0.5 --plot "$dir/pattern.ps" >/dev/null
gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r60 -dTextAlphaBits=4 \
  -dGraphicsAlphaBits=4 -dDEVICEWIDTHPOINTS=595 -dDEVICEHEIGHTPOINTS=792 \
  -sOutputFile=doc/pattern-15dB.png "$dir/pattern.ps"
