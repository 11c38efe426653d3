// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The fixed texts of entries I and P.
#pragma once

#include <iosfwd>

/// The information text of entry I (after the banner).
void info_listing(std::ostream& ostrm);

/// The printing help of entry P.
void post_print(std::ostream& ostrm);
