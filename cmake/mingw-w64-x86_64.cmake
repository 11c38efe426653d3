# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# Cross-building the Windows console program on Debian with mingw-w64
# (packages g++-mingw-w64-x86-64-posix and friends, from mingw-w64):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The program is linked statically, so kovris.exe needs no DLL beyond those
# every Windows has. Tests built here run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KOVRIS_MINGW x86_64-w64-mingw32)
# The posix thread model: the one whose C++ library has std::thread and
# std::mutex (GoogleTest uses them).
set(CMAKE_C_COMPILER ${KOVRIS_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KOVRIS_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KOVRIS_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KOVRIS_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests and test discovery run the built programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
