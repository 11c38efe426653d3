// Units of length: millimetres (the default) or inches, switched by entry U.
//
// Lengths the user types are asked through console/length.h, which multiplies
// them by `metric` right after they are read; lengths shown are divided by
// `metric` and followed by `units` (or, in messages, by the unit's word
// through length_text). Everything stored is in millimetres. The three
// globals always change together.
#pragma once

class Console;

/// Unit text printed after lengths and inside prompts: " mm.  " or " inches ".
extern const char* units;
/// Millimetres per unit of the user's lengths: 1.0, or 25.4 as a float.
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
