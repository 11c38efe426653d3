// Lengths in the lens dialogue's own messages, in the user's unit.
#pragma once

#include <string>

/// `mm` millimetres shown in the unit in force, with 6 significant digits
/// and the unit's word without its padding blanks: "10 mm." or
/// "0.393701 inches".
std::string shown_length(double mm);
