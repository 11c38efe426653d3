#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# The menu keys of the Windows program at a console: kovris.exe runs under
# Wine at a pseudo-terminal, where Wine gives it a console and turns what is
# typed into console key records, as a keyboard would. A menu key is taken
# without ENTER; a cursor key and a function key are one key each and answer
# "Huh?" once; Ctrl-C at the menu ends the program with status 0.
#   scripts/windows-console-keys.sh KOVRIS_EXE
set -u
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "${1:?usage: windows-console-keys.sh KOVRIS_EXE}")
dir=$(mktemp -d "${TMPDIR:-/tmp}/kovris-console-XXXXXX")
mkfifo "$dir/keys"
# Wine leaves the terminal's own Ctrl-C on, so the Ctrl-C typed below is a
# signal to everything at the terminal: the shell that runs the program
# catches it rather than die of it, and puts the program's exit status in a
# file of its own.
(cd "$dir" && script -qfec "trap : INT; $here/wine-run.sh $(printf %q "$exe"); echo \$? > status" \
   /dev/null < "$dir/keys" > "$dir/screen") &
pid=$!
exec 3> "$dir/keys"

seen=0  # how much of the screen the last wait has read
screen_after() {
  tail -c +$((seen + 1)) "$dir/screen" | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r'
}
fail() {
  echo "windows-console-keys.sh: $1 (the screen is in $dir/screen); it ends:" >&2
  (seen=0; screen_after) | tail -n 8 >&2
  exec 3>&-
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit 1
}
# Waits (up to 30 s) until TEXT appears after what the last wait read. The
# screen is read once more after the program is seen to have ended, since it
# may have written TEXT and ended while the screen was being read.
wait_for() {
  local running=1
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || running=0
    if screen_after | grep -qaF -- "$1"; then
      seen=$(stat -c %s "$dir/screen")
      return 0
    fi
    [ "$running" = 1 ] || break
    sleep 0.1
  done
  fail "\"$1\" did not appear"
}
# Waits (up to 30 s) until the program and its shell have ended.
wait_for_end() {
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "the program did not end"
}
press() { printf "$1" >&3; }

wait_for "Hit <ENTER> key to continue"; press '\r'
wait_for "Quit"; press 'u'                        # no ENTER
wait_for "Change to alternate units"; press 'n\r'
wait_for "Enter C to continue"; press 'c\r'
wait_for "Quit"; press '\033[A'                   # cursor up
wait_for "Enter C to continue"; press 'c\r'
wait_for "Quit"; press '\033OP'                   # F1
wait_for "Enter C to continue"; press 'c\r'
wait_for "Quit"; press '\003'                     # Ctrl-C
wait_for_end
exec 3>&-
wait "$pid"
all=$(seen=0; screen_after)
status=$(cat "$dir/status" 2>/dev/null)
[ -n "$status" ] || fail "the program's shell ended without an exit status"
[ "$status" = 0 ] || fail "Ctrl-C at the menu ended with status $status, not 0"
huh=$(printf '%s\n' "$all" | grep -aoF "Huh?" | wc -l)
[ "$huh" -eq 2 ] || fail "$huh answers \"Huh?\" to one cursor key and one function key"
rm -rf "$dir"
echo "windows-console-keys.sh: a key without ENTER, one Huh? each for a cursor and a function key, Ctrl-C with status 0"
