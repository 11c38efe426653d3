// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// Compares the characters directly because std::isdigit is undefined for a negative char, which a
// byte outside ASCII can be.
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// Matches the whole name, never a prefix. The pointer leads into `specs` and holds only while that
// vector is unchanged.
const OptionSpec* find_spec(const std::vector<OptionSpec>& specs,
                            const std::string& name) {
  for (const OptionSpec& s : specs)
    if (name == s.name) return &s;
  return nullptr;
}

/// True when `text` is, as a whole, [+-] digits [. digits] [e [+-] digits]
/// with at least one digit before the exponent.
bool plain_decimal(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "-" do
  // not.
  std::size_t digits = 0;
  while (i < n && is_digit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && is_digit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < n && is_digit(text[i])) ++i, ++exponent_digits;
    // strtod would read "1e+" as 1 and stop before the e; here an exponent without digits refuses
    // the whole text.
    if (exponent_digits == 0) return false;
  }
  return i == n;
}

}  // namespace

bool Options::has(const std::string& name) const {
  for (const Given& g : given_)
    if (g.name == name) return true;
  return false;
}

// The pointer leads into given_, so reading into the same object again invalidates it. For a
// repeated option it is the first value; values() copies them all.
const std::string* Options::value(const std::string& name) const {
  for (const Given& g : given_)
    if (g.name == name) return &g.value;
  return nullptr;
}

std::vector<std::string> Options::values(const std::string& name) const {
  std::vector<std::string> all;
  for (const Given& g : given_)
    if (g.name == name) all.push_back(g.value);
  return all;
}

std::optional<std::string> read_options(int argc, const char* const* argv,
                                        int first,
                                        const std::vector<OptionSpec>& specs,
                                        Options& into) {
  // An Options may be reused, and without this the second reading would report options of the
  // first as given twice. After an error it holds what was read before the faulty word.
  into.given_.clear();
  into.operands_.clear();
  bool options_end = false;
  for (int i = first; i < argc; ++i) {
    const std::string arg = argv[i];
    if (options_end || arg.size() < 2 || arg[0] != '-') {
      into.operands_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    // This also refuses a negative number standing alone: "-5" is accepted as the word after an
    // option that takes a value, or after "--", but not as a plain operand.
    if (arg[1] != '-') return "unknown option '" + arg + "'";
    // Splits at the first '=', so the value may contain others. In "--freq=2" eq is 6 and the name
    // has 6 - 2 = 4 characters.
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(2, eq == std::string::npos
                                               ? std::string::npos
                                               : eq - 2);
    const OptionSpec* known = find_spec(specs, name);
    if (known == nullptr)
      return "unknown option '" + arg.substr(0, eq) + "'";
    const std::string dashed = "--" + name;
    if (!known->repeatable && into.has(name))
      return dashed + " is given twice; give it once";
    std::string value;
    if (known->value_name == nullptr) {
      if (eq != std::string::npos) return dashed + " takes no value";
    } else if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else {
      if (i + 1 >= argc) return dashed + " needs a value";
      // The next word is taken whatever it looks like, "-5" or even "--json", and i moves past it
      // so that the loop does not read it as an option.
      value = argv[++i];
    }
    into.given_.push_back({name, value});
  }
  return std::nullopt;
}

bool given_before_end(int argc, const char* const* argv, int first,
                      const char* flag) {
  for (int i = first; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") return false;
    // Only the exact word counts; "--json=1" does not.
    if (arg == flag) return true;
  }
  return false;
}

bool asks_for_help(int argc, const char* const* argv, int first) {
  return given_before_end(argc, argv, first, "--help");
}

std::optional<double> parse_decimal(const std::string& text,
                                    NumberFault* fault) {
  if (!plain_decimal(text)) {
    if (fault) *fault = NumberFault::kNotDecimal;
    return std::nullopt;
  }
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  // Underflow also sets ERANGE; only an overflow loses the number.
  if (!std::isfinite(value)) {
    // The grammar check has already refused "inf" and "nan", so a value that is not finite can
    // only come from overflow.
    if (fault) *fault = NumberFault::kTooLarge;
    return std::nullopt;
  }
  return value;
}

std::optional<std::vector<double>> parse_decimal_list(
    const std::string& text) {
  std::vector<double> values;
  std::size_t start = 0;
  // The end is tested after an item is parsed, so a trailing comma leads to one more, empty item,
  // which parse_decimal refuses. For "22.86,10.16" the comma is at 5, the first item has 5
  // characters and the second starts at 6.
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const auto v = parse_decimal(text.substr(
        start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!v) return std::nullopt;
    values.push_back(*v);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return values;
}
