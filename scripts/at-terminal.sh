#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# Runs a command at a pseudo-terminal of its own, whose input stays open and
# silent until the command ends; the exit status is the command's.
#   scripts/at-terminal.sh COMMAND [ARGS...]
# (With script's input at its end, script would type into the terminal.)
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/kovris-tty-XXXXXX")
mkfifo "$dir/in"
command=$(printf '%q ' "$@")
script -qec "$command" /dev/null < "$dir/in" &
pid=$!
exec 3> "$dir/in"
wait "$pid"
status=$?
exec 3>&-
rm -rf "$dir"
exit "$status"
