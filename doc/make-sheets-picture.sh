#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# Remakes doc/cone-sheet.png, the tiled sheet pictured in the README: the
# 20 dBi conical horn for 10 GHz (entry G, 20 mm waveguide), whose flat
# pattern runs off the sheet, tiled on A4; the picture is its first sheet
# (page 2 of cone-sheets.ps, after the map), rendered by Ghostscript; the
# map page itself goes to doc/cone-sheets-map.png. Run from the top folder
# after building.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && printf '\nG\n10000\n20\n20\ny\n20 dBi cone for 10 GHz\ncone.ps\nc\nq\n' |
  env -u PAPERCONF PAPERSIZE=a4 "$OLDPWD/build/kovris" >/dev/null 2>&1)
gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r50 -dTextAlphaBits=4 \
  -dGraphicsAlphaBits=4 -dFirstPage=2 -dLastPage=2 \
  -sOutputFile=doc/cone-sheet.png "$dir/cone-sheets.ps"
gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r50 -dTextAlphaBits=4 \
  -dGraphicsAlphaBits=4 -dFirstPage=1 -dLastPage=1 \
  -sOutputFile=doc/cone-sheets-map.png "$dir/cone-sheets.ps"
