#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# Packs the cross-built Windows program: BUILD/kovris-VERSION-windows.zip
# (VERSION the program's one version, scripts/version.sh) holds the folder
# kovris-VERSION with kovris.exe, the calibration file, README.txt (its
# @VERSION@ filled in) and the licence LICENSE.txt, the two texts with the
# CR LF line ends Windows editors expect.
#   scripts/pack-windows.sh BUILD
# It refuses a kovris.exe that needs a DLL beyond those of Windows itself.
set -eu
build=${1:?usage: pack-windows.sh BUILD}
src=$(cd "$(dirname "$0")/.." && pwd)
exe="$build/kovris.exe"
[ -f "$exe" ] || { echo "pack-windows.sh: no $exe" >&2; exit 1; }

# Windows' own DLLs: the kernel and the C runtime every Windows has.
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
for d in $dlls; do
  case $(echo "$d" | tr 'A-Z' 'a-z') in
    kernel32.dll|msvcrt.dll|user32.dll|advapi32.dll) ;;
    *) echo "pack-windows.sh: kovris.exe needs $d, which Windows lacks" >&2; exit 1 ;;
  esac
done

version=$(sh "$src/scripts/version.sh")
name="kovris-$version"
stage="$build/$name"
rm -rf "$stage" "$build/$name-windows.zip"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/kovris.exe" "$exe"
cp "$src/share/calibrate.ps" "$stage/calibrate.ps"
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$src/share/windows/README.txt" \
  > "$stage/README.txt"
sed 's/$/\r/' "$src/LICENSE" > "$stage/LICENSE.txt"
(cd "$build" && zip -q -r -X "$name-windows.zip" "$name")
echo "$build/$name-windows.zip"
