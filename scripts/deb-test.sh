#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
#
# Tests the Debian package that scripts/build-deb.sh left in DEBDIR:
#   scripts/deb-test.sh DEBDIR BUILT-KOVRIS [JOBS]
# 1. lintian on the .changes (source and binary packages): no error, no
#    warning;
# 2. what the package holds and declares (each command's JSON Schema
#    among it);
# 3. installed with dpkg into an empty root folder of its own, the installed
#    program runs one scripted session of each template entry (H, E, F, D,
#    C, G, W), kovris pattern on a template it wrote and on a horn given on
#    the command line, and --version: console output, status and every file
#    written the same, byte for byte, as the build folder's program
#    BUILT-KOVRIS; entry P names the calibration file where the package put
#    it; the scripts and the man pages work from there;
# 4. purged again, nothing of it is left in the root folder;
# 5. built a second time in another folder (DEBDIR-again), without running
#    the tests, the packages are the same byte for byte.
set -eu
debdir=$(cd "${1:?usage: deb-test.sh DEBDIR BUILT-KOVRIS [JOBS]}" && pwd)
built=$(cd "$(dirname "${2:?usage: deb-test.sh DEBDIR BUILT-KOVRIS [JOBS]}")" && pwd)/$(basename "$2")
jobs=${3:-2}
src=$(cd "$(dirname "$0")/.." && pwd)
version=$(sh "$src/scripts/version.sh")
deb_version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
deb="$debdir/kovris_${deb_version}_$arch.deb"
changes="$debdir/kovris_${deb_version}_$arch.changes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "deb-test: $*" >&2; failed=1; }
step() { echo "deb-test: $*"; }

[ -f "$deb" ] || { echo "deb-test: no $deb (make deb first)" >&2; exit 1; }
[ -x "$built" ] || { echo "deb-test: no program $built" >&2; exit 1; }

step "1. lintian $changes"
lintian --pedantic --fail-on error,warning "$changes" || fail "lintian found errors or warnings"

step "2. what $deb holds"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$version-1" ] || fail "Version $(field Version), not $version-1"
[ "$(field Section)" = hamradio ] || fail "Section $(field Section)"
[ "$(field Recommends)" = ghostscript ] || fail "Recommends $(field Recommends)"
[ "$(field Suggests)" = openems ] || fail "Suggests $(field Suggests)"
case $(field Depends) in
  *libc6*libstdc++6*|*libstdc++6*libc6*) ;;
  *) fail "Depends $(field Depends) lacks the C and C++ libraries" ;;
esac
dpkg-deb --ctrl-tarfile "$deb" | tar -tf - > "$work/control-files"
grep -E 'inst$|rm$' "$work/control-files" &&
  fail "the package has maintainer scripts"
dpkg-deb -c "$deb" > "$work/contents"
for f in usr/bin/kovris usr/bin/kovris-view usr/bin/kovris-print \
         usr/bin/kovris-pdf usr/share/kovris/calibrate.ps \
         usr/share/man/man1/kovris.1.gz usr/share/man/man1/kovris-view.1.gz \
         usr/share/man/man1/kovris-print.1.gz usr/share/man/man1/kovris-pdf.1.gz \
         usr/share/doc/kovris/README.md.gz usr/share/doc/kovris/copyright \
         usr/share/doc/kovris/changelog.Debian.gz \
         $(cd "$src/share/schema" && for s in *.json; do echo usr/share/kovris/schema/$s; done); do
  grep -q " \./$f\( \|$\)" "$work/contents" || fail "the package lacks /$f"
done

step "3. installed into $work/root"
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: > "$root/var/lib/dpkg/status"
: > "$root/var/lib/dpkg/available"
(cd "$root" && find . | LC_ALL=C sort) > "$work/before"
# The root folder has no C library of its own: the installed program runs
# with the machine's, which the package's Depends name.
dpkg --root="$root" --log="$work/dpkg-history" --force-not-root --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status} ${Version}' kovris)" = \
  "install ok installed $version-1" ] || fail "dpkg does not list kovris $version-1 as installed"
installed="$root/usr/bin/kovris"
# Each command's JSON Schema installed as it is in the source tree.
for s in "$src"/share/schema/*.json; do
  cmp -s "$s" "$root/usr/share/kovris/schema/$(basename "$s")" ||
    fail "/usr/share/kovris/schema/$(basename "$s") is not the source tree's"
done

# run PROGRAM FOLDER INPUT [ARGS...]: the program in FOLDER on INPUT, its
# output and status kept beside, on the A4 paper the fixtures assume.
run() {
  program=$1 folder=$2 input=$3
  shift 3
  mkdir -p "$folder"
  (cd "$folder" && env -u PAPERCONF PAPERSIZE=a4 "$program" "$@" \
     <"$input" >../"$(basename "$folder")".out 2>../"$(basename "$folder")".err
   echo $? >../"$(basename "$folder")".status) || true
}
# same NAME INPUT [ARGS...]: both programs, in fresh folders, compared.
same() {
  name=$1 input=$2
  shift 2
  run "$built" "$work/built/$name" "$input" "$@"
  run "$installed" "$work/installed/$name" "$input" "$@"
  for part in out err status; do
    cmp -s "$work/built/$name.$part" "$work/installed/$name.$part" ||
      fail "$name: the installed program's $part differs"
  done
  diff -r "$work/built/$name" "$work/installed/$name" >/dev/null ||
    fail "$name: the installed program wrote other files"
  [ -n "$(ls "$work/installed/$name")" ] || [ "$#" -gt 0 ] ||
    fail "$name: the session wrote no file"
}
fixtures="$src/dialogue/fixtures"
for case in horn-h-one-page horn-h-two-page horn-e-mm horn-f dish-mm \
            cone-c-mm cone-g w2imu-mm; do
  same "$case" "$fixtures/$case/stdin"
done
# kovris pattern on the horn template of entry H, and on a horn given by its
# sizes with a plot.
cp "$work/built/horn-h-one-page/horn.ps" "$work/horn.ps"
same pattern-template /dev/null pattern ../../horn.ps
same pattern-horn /dev/null pattern --freq 10000 --guide WR90 --horn 60,45,120 \
  --fd 0.4 --plot plot.svg
same version /dev/null --version
grep -q "kovris $version" "$work/installed/version.out" || fail "--version does not say $version"

# Entry P names the calibration file where the package put it.
printf '\np print.txt\nc\nq\n' > "$work/entry-p"
run "$installed" "$work/installed/help-p" "$work/entry-p"
grep -qx '      /usr/share/kovris/calibrate.ps' "$work/installed/help-p/print.txt" ||
  fail "the printing help does not name /usr/share/kovris/calibrate.ps"
cmp -s "$root/usr/share/kovris/calibrate.ps" "$src/share/calibrate.ps" ||
  fail "the installed calibration file is not share/calibrate.ps"
# So does the man page, and it leaves no PREFIX for the reader to work out.
zcat "$root/usr/share/man/man1/kovris.1.gz" |
  groff -man -Tascii -ww -rLL=300n -P-cbou 2>/dev/null | tr -s ' ' > "$work/kovris.man.txt"
grep -q '^ *Print the calibration file /usr/share/kovris/calibrate.ps ' "$work/kovris.man.txt" ||
  fail "the man page does not name /usr/share/kovris/calibrate.ps"
grep -q 'PREFIX\|/usr/local' "$work/kovris.man.txt" &&
  fail "the man page still names PREFIX or /usr/local"
# The scripts work from where they are installed, and the man pages format.
(cd "$work" && "$root/usr/bin/kovris-pdf" horn.ps >/dev/null) &&
  [ -s "$work/horn.pdf" ] || fail "the installed kovris-pdf wrote no PDF"
for page in kovris kovris-view; do
  zcat "$root/usr/share/man/man1/$page.1.gz" |
    groff -man -Tascii -ww >/dev/null 2>"$work/groff.err"
  [ -s "$work/groff.err" ] && { cat "$work/groff.err" >&2; fail "man page $page warns"; }
done
for page in kovris-print kovris-pdf; do
  [ "$(readlink "$root/usr/share/man/man1/$page.1.gz")" = kovris-view.1.gz ] ||
    fail "man $page does not lead to kovris-view's page"
done

step "4. purged from $work/root"
dpkg --root="$root" --log="$work/dpkg-history" --force-not-root --force-depends --purge kovris >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg --purge failed"; }
# dpkg keeps its own records; everything else must be as before.
(cd "$root" && find . | LC_ALL=C sort) | grep -v '^\./var/lib/dpkg/' > "$work/after"
grep -v '^\./var/lib/dpkg/' "$work/before" | diff - "$work/after" ||
  fail "the purge left files behind"
ls "$root/var/lib/dpkg/info" | grep -q '^kovris\.' && fail "dpkg keeps records of kovris"

step "5. built again in $debdir-again"
DEB_BUILD_OPTIONS=nocheck sh "$src/scripts/build-deb.sh" "$debdir-again" "$jobs" \
  >"$work/again.log" 2>&1 || { tail -40 "$work/again.log" >&2; exit 1; }
for d in "$debdir"/*.deb; do
  again="$debdir-again/$(basename "$d")"
  if cmp -s "$d" "$again"; then
    step "   $(basename "$d"): the same"
  else
    fail "$(basename "$d") differs when built again"
    dpkg-deb -c "$d" > "$work/one"
    dpkg-deb -c "$again" > "$work/two" 2>&1 || true
    diff "$work/one" "$work/two" >&2 || true
  fi
done

[ "$failed" -eq 0 ] && step "the package passes" || exit 1
