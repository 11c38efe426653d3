// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Holds every number of a `kovris pattern --json` or `kovris simulate
// --json` object to a figure its text prints (to the digits printed) or to
// a value the test works out itself, so that no figure can go wrong in the
// JSON alone: each check marks the path it held, and `all_held` fails for
// every number of the object that no check looked at.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class JsonHeld {
 public:
  /// The object as read_json (dialogue/support/commands.h) reads it.
  explicit JsonHeld(std::map<std::string, std::string> values);

  bool has(const std::string& path) const { return values_.count(path) != 0; }
  /// The value at `path` as Python wrote it ("" when there is none).
  std::string raw(const std::string& path) const;
  /// The number at `path` (NaN when none).
  double number(const std::string& path) const;

  /// The number at `path`, times `scale`, is the figure `printed` (as the
  /// text writes it) to the half of its last printed digit.
  void printed(const std::string& path, const std::string& printed, double scale = 1);
  /// The number at `path` is within `tolerance` of `value`.
  void near(const std::string& path, double value, double tolerance);
  /// The number at `path` is `value` exactly.
  void exact(const std::string& path, double value);
  /// The figure at `path` is null and its words (words_key) are `words`.
  void words(const std::string& path, const std::string& words);
  /// The value at `path` is the JSON text `json` (a string in quotes, true,
  /// false, null); marks a number held.
  void is(const std::string& path, const std::string& json);
  /// The arrays under `prefix` hold no entry from `count` on.
  void no_more(const std::string& array, std::size_t count) const;

  /// Every number of the object was held by one of the checks above.
  void all_held() const;

 private:
  std::map<std::string, std::string> values_;
  std::set<std::string> held_;
};

/// The numbers of `text` as written, in order: a minus before a digit after
/// a blank (or at the start) is a sign; digits after a letter (f/D, S11)
/// are part of a word.
std::vector<std::string> number_texts(const std::string& text);

/// The first line of `text` that begins with `start` ("" when none).
std::string line_starting(const std::string& text, const std::string& start);

/// The summary lines of a far field (the beamwidths, the phase centres,
/// the dish and the dish as a whole, as kovris pattern prints them) held to
/// the keys under `prefix` ("" or "kovris."); a length a line gives in
/// inches (after --inches) held to the key's mm.
void hold_summary(JsonHeld& j, const std::string& prefix, const std::string& lines);

/// The design header line ("# 10000 MHz, waveguide ...", its lengths in
/// mm or inches) held to the keys under "design.".
void hold_design_header(JsonHeld& j, const std::string& line);
