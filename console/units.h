// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Units of length: millimetres (the default) or inches, switched by entry U.
//
// Lengths the user types are asked through console/length.h, which multiplies
// them by `metric` right after they are read; lengths shown are divided by
// `metric` and followed by `units` (or, in messages, by the unit's word
// through length_text). Everything stored is in millimetres. The three
// globals always change together.
//
// Two inches, on purpose: the menu entries, and the commands that run an
// entry's own steps, multiply and divide by the float nearest 25.4
// (`kMmPerInchFloat`), as the entries' figures always have; the code that
// computes in double of its own (kovris pattern and kovris simulate, the
// templates' inch figures read back, the standard guides' sides) uses the
// inch of its definition, exactly 25.4 mm (`kMmPerInch`). The two differ
// by 1.5e-8 of a length, 0.000015 mm in a metre.
#pragma once

class Console;

/// Millimetres in an inch, exactly (the international inch of 1959), for
/// the lengths held in double that are typed or shown in inches.
constexpr double kMmPerInch = 25.4;
/// The entries' inch, the float nearest 25.4 (25.399999618530273 mm):
/// `metric` while the English setting is in force.
constexpr float kMmPerInchFloat = 25.4f;

/// Unit text printed after lengths and inside prompts: " mm.  " or " inches ".
extern const char* units;
/// Millimetres per unit of the user's lengths: 1.0, or kMmPerInchFloat.
extern float metric;
/// Name of the unit system: "Metric " or "English".
extern const char* unit_type;

/// True while the English setting (inches) is in force.
inline bool english_in_force() { return metric != 1.0f; }

/// Menu entry U: shows the unit system in force and offers to switch.
void english_units(Console& con);

/// Puts the metric setting back (for tests that run several dialogues).
void reset_units();

/// The English setting, as entry U sets it: for the commands' --inches.
void set_english_units();
