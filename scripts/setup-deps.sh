#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# Makes sure the Debian packages that building and testing KOVRIS need are
# installed: installs the missing ones when it can (as root, or through sudo
# without a password), and otherwise says the exact line to run.
#   scripts/setup-deps.sh build   g++ and cmake
#   scripts/setup-deps.sh test    also GoogleTest, Google Benchmark and the
#                                 readers the tests measure files with:
#                                 Ghostscript, poppler-utils (pdfinfo,
#                                 pdftotext, pdftoppm), librsvg, Chromium,
#                                 netpbm, ezdxf, jsonschema (each command's
#                                 JSON read against its schema), and the
#                                 openEMS field solver with libhdf5 for
#                                 kovris simulate
#   scripts/setup-deps.sh windows       the mingw-w64 cross compiler and zip,
#                                       for the Windows program
#   scripts/setup-deps.sh windows-test  also Wine and GoogleTest's sources,
#                                       to test the Windows program
#   scripts/setup-deps.sh web     emscripten, for the web page
#   scripts/setup-deps.sh web-test  also Chromium, to test the page
#                                 in a real browser
#   scripts/setup-deps.sh deb     what the tests need, and debhelper,
#                                 devscripts and lintian, for the Debian
#                                 package (debian/control lists its
#                                 build dependencies)
set -eu
want="g++ cmake make"
case "${1:-build}" in
  test) want="$want libgtest-dev libbenchmark-dev ghostscript poppler-utils librsvg2-bin chromium netpbm python3 python3-ezdxf python3-jsonschema openems libhdf5-dev" ;;
  windows) want="$want mingw-w64 zip" ;;
  web) want="$want emscripten" ;;
  web-test) want="$want emscripten chromium" ;;
  windows-test) want="$want mingw-w64 zip wine wine64 googletest" ;;
  deb) want="$want dpkg-dev debhelper devscripts lintian groff-base libgtest-dev ghostscript poppler-utils librsvg2-bin chromium netpbm python3 python3-ezdxf python3-jsonschema xz-utils libhdf5-dev openems" ;;
esac
missing=""
for p in $want; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "KOVRIS needs these Debian packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
else
  echo "Install them with:"
  echo "  sudo apt-get install$missing"
  exit 1
fi
