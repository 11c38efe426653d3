// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The option reader of every command: GNU long options, `--name VALUE` or
// `--name=VALUE`, flags without a value, "--" ending the options. What was
// given is kept as text; numbers and comma lists are read from it with the
// functions below, so that every command refuses the same things in the
// same words. Errors are returned as one-line messages, never thrown.
//
// Numbers are plain decimals only: an optional sign, digits with an
// optional decimal point, an optional exponent ("150", "-2.5", ".5",
// "1e3"). strtod would also take "0x10", "inf", "nan" and leading blanks;
// a length typed as 0x10 is surely a slip, so they are refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// One option a command declares.
struct OptionSpec {
  const char* name;        ///< without the dashes: "freq"
  const char* value_name;  ///< "MHZ"; nullptr for a flag
  bool repeatable = false;  ///< may be given more than once
};

/// What a command line gave: each option's values in order, and the words
/// that are not options (operands).
class Options {
 public:
  /// True when `name` (without dashes) was given.
  bool has(const std::string& name) const;
  /// The value of an option given once; nullptr when not given (or a flag).
  const std::string* value(const std::string& name) const;
  /// Every value of a repeatable option, in the order given.
  std::vector<std::string> values(const std::string& name) const;
  const std::vector<std::string>& operands() const { return operands_; }

  /// The options as they were read, in order (flags with an empty value).
  struct Given {
    std::string name;
    std::string value;
  };
  const std::vector<Given>& given() const { return given_; }

 private:
  friend std::optional<std::string> read_options(
      int, const char* const*, int, const std::vector<OptionSpec>&, Options&);
  std::vector<Given> given_;
  std::vector<std::string> operands_;
};

/// Reads argv[first] .. argv[argc - 1] against `specs` into `into`. An
/// unknown option, a flag given a value, an option without its value or an
/// option given twice that is not repeatable returns its one-line message
/// (no line end), for example "--freq needs a value". Words that do not
/// begin with "-" (and "-" alone, and everything after "--") are operands;
/// the caller says whether it takes any.
std::optional<std::string> read_options(int argc, const char* const* argv,
                                        int first,
                                        const std::vector<OptionSpec>& specs,
                                        Options& into);

/// True when argv[first] .. argv[argc - 1] hold the word `flag` ("--json")
/// before any "--", wherever it stands (even where an option would take it
/// as its value): what a line asks for when it cannot be read.
bool given_before_end(int argc, const char* const* argv, int first,
                      const char* flag);

/// True when `args` holds "--help" before any "--": a command's help wins
/// over whatever else its line holds.
bool asks_for_help(int argc, const char* const* argv, int first);

/// Why `text` is not a plain decimal number, or why it does not fit a
/// double; nullopt when it is one.
enum class NumberFault { kNotDecimal, kTooLarge };
/// `text` as a double when it is a plain decimal number whose value a
/// double holds (a value too small to hold becomes 0 or the nearest
/// subnormal, as strtod gives it); otherwise nullopt and `fault` says why.
std::optional<double> parse_decimal(const std::string& text,
                                    NumberFault* fault = nullptr);

/// The comma-separated plain decimals of `text` ("22.86,10.16"); nullopt
/// when an item is empty or not a number. The count is the caller's check.
std::optional<std::vector<double>> parse_decimal_list(const std::string& text);
