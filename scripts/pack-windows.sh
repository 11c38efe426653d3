#!/bin/sh
# Packs the cross-built Windows program: BUILD/kovris-3.0-windows.zip holds
# the folder kovris-3.0 with kovris.exe, the calibration file and README.txt
# (with the CR LF line ends Windows editors expect).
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

stage="$build/kovris-3.0"
rm -rf "$stage" "$build/kovris-3.0-windows.zip"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/kovris.exe" "$exe"
cp "$src/share/calibrate.ps" "$stage/calibrate.ps"
sed 's/$/\r/' "$src/share/windows/README.txt" > "$stage/README.txt"
(cd "$build" && zip -q -r -X kovris-3.0-windows.zip kovris-3.0)
echo "$build/kovris-3.0-windows.zip"
