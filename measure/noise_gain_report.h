// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of entry M from its design: the lines of one pass of meter
// readings, each where the dialogue prints it between its questions, and
// the whole pass the `noise-gain` command prints.
#pragma once

#include <iosfwd>
#include <optional>

#include "measure/noise_gain_design.h"

/// What stands before the Y factor of the standard antenna and of the
/// antenna under test.
extern const char kStdYLabel[];
extern const char kAutYLabel[];

/// The Y factor (dB, 3 digits) after `label`, or its words.
void write_y_factor(std::ostream& out, const char* label,
                    std::optional<double> y_db);

/// The corrected gain (dBi, 3 digits), or its words.
void write_corrected_gain(std::ostream& out, std::optional<double> gain_dbi);

/// The aperture efficiency (percent, 2 digits), or the pass's words in its
/// place.
void write_aperture_efficiency(std::ostream& out, const MeterPass& pass);

/// The lines of a whole pass; one without a diameter ends with its
/// corrected gain. Leaves 2 digits in force after an efficiency, else 3.
void write_meter_pass(std::ostream& out, const MeterPass& pass);
