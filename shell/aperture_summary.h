// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The aperture method's far field summarised as a dish feed: the pattern
// room's far field (pattern/entries.h) gives the beamwidths and the levels
// at the rim from the field itself, exactly; the feed room (feed/entries.h)
// gives the rest from its samples (phase centres, efficiency, the dish's
// gain). Composed here, above both rooms, for `kovris pattern` and `kovris
// simulate`.
#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "feed/entries.h"
#include "pattern/entries.h"

/// The summary of a horn's far field for the dish `dish` asks about.
PatternSummary summarise(const FarField& f, const DishRequest& dish);

/// The same for a prime-focus dish of f/D `f_over_d` (or none).
PatternSummary summarise(const FarField& f, std::optional<double> f_over_d);

/// The whole standard output of `kovris pattern`: the design and model
/// comments, the table, the summary comments.
void write_pattern_report(std::ostream& os, const HornDesign& d,
                          const std::vector<PatternRow>& rows,
                          const PatternSummary& s);
