#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# Runs the Windows program under Wine on every recorded session and compares
# it with the Linux program on the same input:
#   scripts/compare-windows.sh LINUX_KOVRIS KOVRIS_EXE SESSIONS [COMMAND_LINES]
# SESSIONS is the folder the dialogue tests fill when KOVRIS_RECORD_SESSIONS
# names it (a folder per session, with `stdin` and `args`, one argument a
# line). COMMAND_LINES is a file of further sessions with no input, one
# command line a line (arguments separated by blanks; # starts a comment).
#
# Each session runs once with each program, each in a fresh empty folder.
# They must agree: standard output and standard error the same once the
# Windows CR LF is read as LF, the same exit status, the same files with the
# same bytes. Five differences are by design: the printing help names the
# calibration file where the Linux install puts it, and on Windows as the
# file beside kovris.exe; Windows drops dots and blanks at the end of a
# file name; the commands' --json prints figures at full precision,
# whose last digits come from each system's maths library, so there the
# numbers must agree within 1e-12 of their size, or 1e-9 where a figure is
# zero but for rounding (scripts/same-json.py); the system's reason for a
# file name longer than a file system takes (256 characters or more) is each
# system's own ("File name too long", "No such file or directory"); and a
# Windows program's command line comes in the ANSI code page, not in UTF-8,
# so a session whose arguments hold a character outside ASCII (typed text
# with accents, a C1 control character) is left out: its bytes differ
# before the program sees them. Prints one line per disagreement and a
# count; the exit status is 1 when any session disagreed.
set -u
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --one ]; then
  # One session: --one LINUX EXE SESSION_DIR WORK_DIR LINUX_CALIBRATION
  linux=$2 exe=$3 session=$4 work=$5 linux_cal=$6
  name=$(basename "$session")
  mapfile -t args < "$session/args"
  mkdir -p "$work"
  # The paper the session ran with. Where it had none, Linux takes the
  # system's /etc/papersize, which Windows has not: both get its name.
  unset PAPERSIZE PAPERCONF
  if [ -f "$session/env" ]; then
    while IFS= read -r setting; do
      [ -n "$setting" ] && export "$setting"
    done < "$session/env"
  fi
  if [ -f "$session/paperconf" ]; then
    cp "$session/paperconf" "$work/paperconf"
    export PAPERCONF="$work/paperconf"
  elif [ -n "${PAPERCONF:-}" ]; then
    export PAPERCONF="$work/no-paperconf"
  fi
  first_word() { awk 'NF && $1 !~ /^#/ { print tolower($1); exit }' "$1" 2>/dev/null; }
  if [ -z "${PAPERSIZE:-}" ] && [ -z "$(first_word "${PAPERCONF:-/nonexistent}")" ]; then
    system_paper=$(first_word /etc/papersize)
    [ -n "$system_paper" ] && export PAPERSIZE="$system_paper"
  fi
  run_side() {
    rm -rf "$work/$1"
    mkdir -p "$work/$1/files"
    (
      cd "$work/$1/files" || exit 99
      if [ "$1" = linux ]; then
        timeout 60 "$linux" "${args[@]}" < "$session/stdin"
      else
        timeout 120 "$here/wine-run.sh" "$exe" "${args[@]}" < "$session/stdin"
      fi > "$work/$1/stdout" 2> "$work/$1/stderr"
      echo $? > "$work/$1/status"
    )
  }
  run_side linux
  run_side windows
  # Now and then, on a loaded machine, Wine starts a program whose standard
  # streams take nothing: no byte on either stream. That is Wine's start,
  # not the program (which writes its banner first), and is run again once.
  if [ -s "$work/linux/stdout" ] && [ ! -s "$work/windows/stdout" ] &&
     [ ! -s "$work/windows/stderr" ]; then
    echo "RETRIED $name"
    run_side windows
  fi
  w=$work/windows l=$work/linux
  sed -i 's/\r$//' "$w/stdout" "$w/stderr"
  windows_cal="calibrate.ps in the KOVRIS folder"
  for f in "$l/stdout" "$l/stderr" "$l"/files/*; do
    [ -f "$f" ] && grep -qF "$linux_cal" "$f" && sed -i "s|$linux_cal|$windows_cal|g" "$f"
  done
  # Windows drops dots and blanks at the end of a file name ("out." is
  # "out" there): the Linux file is compared under its Windows name.
  for f in "$l"/files/*; do
    b=$(basename "$f")
    t=$(printf '%s' "$b" | sed 's/[. ]*$//')
    [ -n "$t" ] && [ "$t" != "$b" ] && [ ! -e "$l/files/$t" ] && mv "$f" "$l/files/$t"
  done
  bad=""
  cmp -s "$l/status" "$w/status" || bad="$bad status $(cat "$l/status")/$(cat "$w/status");"
  cmp -s "$l/stdout" "$w/stdout" ||
    python3 "$here/same-json.py" "$l/stdout" "$w/stdout" 2> "$work/json.diff" ||
    bad="$bad stdout;"
  # The system's reason after a name longer than a file system takes.
  sed -E -i 's/(output file for output: [^:]{256,}): [A-Za-z ]+$/\1: REASON/' \
    "$l/stderr" "$w/stderr"
  cmp -s "$l/stderr" "$w/stderr" || bad="$bad stderr;"
  diff -r "$l/files" "$w/files" > "$work/files.diff" 2>&1 || bad="$bad files;"
  if [ -n "$bad" ]; then
    echo "DIFFERENT $name:$bad (see $work)"
    exit 1
  fi
  rm -rf "$work"
  exit 0
fi

linux=$(realpath "${1:?usage: compare-windows.sh LINUX_KOVRIS KOVRIS_EXE SESSIONS [COMMAND_LINES]}")
exe=$(realpath "${2:?}")
sessions=${3:?}
command_lines=${4:-}
jobs=${JOBS:-4}
work=$(mktemp -d "${TMPDIR:-/tmp}/kovris-compare-XXXXXX")

# Where the Linux build says the calibration file is installed.
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$(dirname "$linux")/CMakeCache.txt" 2>/dev/null)
linux_cal="${prefix:-/usr/local}/share/kovris/calibrate.ps"

all="$work/sessions"
mkdir -p "$all"
for s in "$sessions"/*/; do
  # The Windows program leaves the field-solver command out.
  [ "$(head -n 1 "$s/args" 2>/dev/null)" = simulate ] && continue
  # Arguments outside ASCII reach a Windows program in its code page.
  LC_ALL=C grep -q '[^ -~]' "$s/args" 2>/dev/null && continue
  [ -f "$s/stdin" ] && ln -s "$(realpath "$s")" "$all/$(basename "$s")"
done
if [ -n "$command_lines" ]; then
  n=0
  while IFS= read -r line; do
    line=${line%%#*}
    [ -z "${line// /}" ] && continue
    n=$((n + 1))
    d="$all/command-line-$n"
    mkdir -p "$d"
    : > "$d/stdin"
    printf '%s\n' $line > "$d/args"
  done < "$command_lines"
fi
count=$(ls "$all" | wc -l)
if [ "$count" -eq 0 ]; then
  echo "compare-windows.sh: no sessions in $sessions" >&2
  exit 1
fi

"$here/wine-run.sh" --start
start=$(date +%s)
ls "$all" | xargs -P "$jobs" -I{} "$0" --one "$linux" "$exe" "$all/{}" \
  "$work/run/{}" "$linux_cal" > "$work/report"
failed=$(grep -c '^DIFFERENT' "$work/report")
retried=$(grep -c '^RETRIED' "$work/report")
cat "$work/report"
echo "$count sessions in $(( $(date +%s) - start )) s: $((count - failed)) the same under Wine, $failed different ($retried started twice)"
if [ "$failed" -ne 0 ]; then
  exit 1
fi
rm -rf "$work"
