// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What a refused command-line value belongs to, named before the entry's
// own words of refusal, so that a line such as "kovris horn: --guide: the
// H-plane side 0 is not accepted here: ..." says which option, and which
// item of its list, it refuses.
#pragma once

#include <string>

/// What a value on the command line belongs to, so that its refusal can
/// name it: the option ("--guide"; a repeatable one as given, "--point
/// 30,-1"), and for one item of a comma list what that item is ("the
/// H-plane side"). A bare option name ("freq") gains its dashes.
struct Subject {
  Subject(const char* option);          // NOLINT: an option is a subject
  Subject(const std::string& option);   // NOLINT
  Subject(const std::string& option, const std::string& item);
  std::string option;
  std::string item;  ///< "" for an option of one value
};

/// The refusal of the value `typed` of `of` in the entry's `words`, as one
/// line: "--freq: The answer 0 is not accepted here: ...", or for an item
/// "--guide: the H-plane side 0 is not accepted here: ..." (the item's
/// meaning in place of the question's "The answer" or "The number", or
/// before the entry's words when they are of another kind).
std::string subject_refusal(const Subject& of, const std::string& typed,
                            const std::string& words);
