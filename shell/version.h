// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What `kovris --version` prints: the program's one version, the one that
// CMake's project() states and that the man page, the Windows zip and the
// Debian package carry too, then the copyright and the licence in the form
// GNU programs use. (The banner of the menu keeps its own historic text.)
#pragma once

/// The whole answer to --version, five lines, each ended by a line end.
const char* version_text();
