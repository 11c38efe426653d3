#!/bin/sh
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
