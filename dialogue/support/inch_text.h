// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The text of a command run with --inches held to the same design's text
// in mm: the same lines, the same words and figures, and each length in
// inches the mm figure over 25.4 to the two figures' printed digits.
#pragma once

#include <string>
#include <vector>

/// Where `in` (the text with --inches) and `mm` (the same design's text in
/// mm) disagree, one line of words for each fault; empty when they agree:
/// - `in` holds no "mm" as a word (a length left in mm);
/// - the two have as many lines, and each pair of lines the same words
///   once every number is set aside and "mm" and "inches" after a number
///   are read as one word;
/// - each number followed by " inches" times 25.4 lies within the printed
///   digits of both figures of the mm figure at its place (within the sum
///   of both figures' last places, which covers a difference of two
///   rounded figures too); on the lines of the phase centres and the point
///   at the focus the inch figure has two decimals more than the mm one;
/// - every other number is the same text, except on the lines that start
///   with one of `free` (figures that move from run to run).
std::string inch_text_faults(const std::string& mm, const std::string& in,
                             const std::vector<std::string>& free = {});
