// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// A small JSON writer for the commands' --json output: objects, arrays,
// strings, numbers, true/false and null, on one line, commas put in by the
// writer. Numbers are written with the fewest significant digits (at most
// 17) that read back as the same double, so no figure loses precision. JSON
// has no NaN or infinity: such a value is written as null, and the caller
// puts the words that say why beside it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  /// The key of the next value inside an object.
  void key(const std::string& name);
  void string(const std::string& text);
  /// A finite number in its shortest round-trip form (round_trip_number:
  /// the shortest of 15, 16 or 17 significant digits that reads back as
  /// `x`, "-0" for -0.0); NaN or an infinity as null.
  void number(double x);
  void boolean(bool b);
  void null();

  /// key + value, for the common case.
  void field(const std::string& name, double x) { key(name), number(x); }
  void field(const std::string& name, const std::string& text) {
    key(name), string(text);
  }
  void field(const std::string& name, const char* text) {
    key(name), string(text);
  }
  void field(const std::string& name, bool b) { key(name), boolean(b); }
  void null_field(const std::string& name) { key(name), null(); }

 private:
  /// The comma before a value or key that is not the first of its level.
  void separate();
  std::ostream& out_;
  std::vector<bool> first_;  ///< per open level: nothing written in it yet
  bool after_key_ = false;
};

/// `text` as a JSON string with its quotes: " and \ escaped, control
/// characters as \n, \t, ... or \u00XX, and each byte that is not part of
/// well-formed UTF-8 replaced by U+FFFD, so that every reader takes it.
std::string json_string(const std::string& text);
