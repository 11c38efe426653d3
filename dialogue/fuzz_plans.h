// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Valid sessions of every menu entry, from which the fuzz driver makes its
// hostile ones, and the prompts each entry must be seen to reach.
#pragma once

#include <ostream>
#include <string>
#include <vector>

/// Stands for a file name in a session: the driver puts in good names, one
/// over 1023 characters and names that cannot be opened.
extern const char kFileToken[];
/// Stands for a description line.
extern const char kLineToken[];

struct EntryPlan {
  char key;
  /// Answer sequences that run the entry through its main paths.
  std::vector<std::vector<std::string>> sessions;
  /// Texts of the entry's prompts; some run must show each of them.
  std::vector<std::string> prompts;
};

std::vector<EntryPlan> fuzz_plans();

/// How GoogleTest names a plan in its messages.
inline void PrintTo(const EntryPlan& plan, std::ostream* os) {
  *os << "entry " << plan.key;
}

/// How the text files the program writes end when they are whole.
const std::vector<std::string>& complete_text_endings();
