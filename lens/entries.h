// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entry L: metal-plate lens antenna design for a rectangular horn feed.
#pragma once

class Console;

/// Asks the frequency, lens diameter and plate spacing, the feed waveguide
/// and the horn; prints the design and its plate table, and offers to save
/// the banner, the report and a character sketch to a text file.
void mlens(Console& con);
