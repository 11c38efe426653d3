// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The program's title block.
#pragma once

#include <iosfwd>

/// The title block printed at start-up, by entry I and at the top of the
/// lens report.
void banner(std::ostream& ostrm);
