#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# Runs a Windows program under Wine, quietly, in a Wine folder of its own.
#   scripts/wine-run.sh PROGRAM.exe ARGS...   run it (the exit status is its)
#   scripts/wine-run.sh --start               start Wine once for many runs
#   scripts/wine-run.sh --stop                stop that Wine again
# The Wine folder is $WINEPREFIX when set, else one under the temporary
# folder. --start keeps the Wine server running and starts Wine's own
# services apart from any later run, so that they hold no run's output pipes
# open (and the first start, which is slow, happens once).
set -eu
: "${WINEPREFIX:=${TMPDIR:-/tmp}/kovris-wine-$(id -u)}"
export WINEPREFIX
export WINEDEBUG=-all
# No Mono or Gecko prompts when Wine sets up its folder.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
case "${1:-}" in
  --start)
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1 || true  # (running already)
    wine wineboot --init </dev/null >/dev/null 2>&1 || true
    ;;
  --stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    ;;
  *)
    exec wine "$@"
    ;;
esac
