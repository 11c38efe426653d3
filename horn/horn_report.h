// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of the horn entries from their design, as the dialogue prints
// it between and after its questions and the horn commands print it: the
// optimum dimensions, the G3RPE estimate, the refusal and the evaluation.
// Lengths in the user's unit.
#pragma once

#include <iosfwd>

#include "horn/horn_design.h"

/// Entry H's dimensions: " CALCULATED HORN DIMENSIONS: " and the three
/// with 4 significant digits, which stay set on `os`; no line end after
/// the last.
void write_optimum_dimensions(std::ostream& os, const Horn& h);

/// Entry F's estimate of the feed horn's three dimensions, in the stream's
/// current precision (the dialogue's, whatever the entry before set), and
/// the reminder to adjust its length.
void write_feed_estimate(std::ostream& os, const Horn& h);

/// The two gains and the two phase centres, with 3 significant digits,
/// which stay set on `os`; a phase centre without a value in words
/// (kNoPhaseCenter).
void write_horn_evaluation(std::ostream& os, const Horn& h);

/// The models' words of `d` as the dialogue says them on the error stream.
void say_horn_warnings(std::ostream& err, const HornResult& d);

/// Words that stand where a phase centre has no value: they replace the
/// number and " wavelengths inside horn mouth".
extern const char kNoPhaseCenter[];
