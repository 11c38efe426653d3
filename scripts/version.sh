#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
#
# Prints the program's one version, as CMakeLists.txt's project() states it
# (the version --version prints): for the Makefile, the Windows zip and the
# Debian package, which are made outside CMake.
#   scripts/version.sh
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
v=$(sed -n 's/^project(kovris VERSION \([0-9][0-9.]*\)[ )].*/\1/p' "$src/CMakeLists.txt")
[ -n "$v" ] || { echo "version.sh: no project(kovris VERSION ...) in CMakeLists.txt" >&2; exit 1; }
echo "$v"
