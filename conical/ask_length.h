// Length questions of the conical horn dialogues.
#pragma once

#include <string>

#include "console/console.h"

/// Asks "\n" + `question` + units + ": " and returns the answer in mm (the
/// typed value times `metric`). `range` applies to the typed value; an
/// answer whose value in mm is too large to hold is refused and asked again.
double ask_cone_length(Console& con, const std::string& question,
                       const Range& range = Range::any());

/// The unit's name for messages: "mm" or "inches".
const char* cone_unit_name();

/// A length in mm as the messages of this subsystem show it: in the user's
/// unit, "%g" with 6 digits, and the unit's name ("20 mm", "1.5 inches").
std::string cone_length_text(double mm);
