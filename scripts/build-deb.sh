#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
#
# Builds the Debian package from debian/ into a folder of its own, so that
# nothing lands beside the clone: OUT/kovris_VERSION-1_amd64.deb (and its
# -dbgsym, the source package and the .changes that lintian reads).
#   scripts/build-deb.sh OUT [JOBS]
# The sources are copied into OUT/kovris-VERSION (in a git checkout the
# files git knows, with their edits, and a warning names the files it does
# not know; otherwise everything but the build folders), an upstream
# tarball is made from them without debian/, and dpkg-buildpackage builds
# there unsigned. DEB_BUILD_OPTIONS is passed
# on (nocheck skips the tests), with parallel=JOBS and terse added.
set -eu
out=${1:?usage: build-deb.sh OUT [JOBS]}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
src=$(cd "$(dirname "$0")/.." && pwd)
version=$(sh "$src/scripts/version.sh")

# The package's version is the program's, with the Debian revision after it.
deb_version=$(cd "$src" && dpkg-parsechangelog -S Version)
case $deb_version in
  "$version"-*) ;;
  *) echo "build-deb.sh: debian/changelog says $deb_version, the program is $version" >&2
     exit 1 ;;
esac

mkdir -p "$out"
out=$(cd "$out" && pwd)
tree="$out/kovris-$version"
rm -rf "$tree" "$out"/kovris_* "$out"/kovris-dbgsym_*
mkdir -p "$tree"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  left=$(cd "$src" && git ls-files --others --exclude-standard)
  [ -z "$left" ] || printf 'build-deb.sh: not in the package (git does not know them):\n%s\n' "$left" >&2
  (cd "$src" && git ls-files -z --cached |
     xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
     tar --null -T - -cf -) | tar -xf - -C "$tree"
else
  (cd "$src" && tar --exclude='./build*' --exclude='./debian/.debhelper' -cf - .) |
    tar -xf - -C "$tree"
fi

# The upstream tarball: the sources without debian/, in a fixed order and
# with the changelog's date, so that it too is the same every time.
epoch=$(cd "$src" && dpkg-parsechangelog -S Timestamp)
(cd "$out" && tar --exclude="kovris-$version/debian" --sort=name \
   --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
   -cf - "kovris-$version" | xz -T1 -c > "kovris_$version.orig.tar.xz")

cd "$tree"
DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs terse" \
  dpkg-buildpackage -us -uc
ls "$out"/*.deb
