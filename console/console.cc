// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/console.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <limits>
#include <ostream>

#include "console/terminal.h"
#include "console/text_field.h"

namespace {

// Takes an int so that a peeked EOF can be passed in. The set is fixed and does not depend on the
// locale.
bool is_blank(int ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' ||
         ch == '\f';
}

// EOF is negative and so no digit, which is what stops the loop in take_digits at the end of the
// input.
bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }

char upper(int ch) {
  return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A')
                                  : static_cast<char>(ch);
}

/// What a refusal asks for instead.
const char kNumber[] = "a number";
const char kWholeNumber[] = "a whole number";

}  // namespace

/// Shortens what the user typed for a one-line message.
std::string shown_text(const std::string& typed) {
  constexpr std::size_t kShown = 60;
  if (typed.size() <= kShown) return typed;
  return typed.substr(0, kShown) + "...";
}

// The high bits of a lead byte give the length: 0xC3 & 0xE0 is 0xC0, so one byte follows; 0xE2 &
// 0xF0 is 0xE0, so two follow. ASCII and a stray continuation byte such as 0x80 match no pattern.
int utf8_continuation_count(int lead) {
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  if ((lead & 0xF8) == 0xF0) return 3;
  return 0;
}

// Plain bytes stay below 0x0100, so they cannot collide with the special key codes.
std::uint16_t key_of_byte(int b) {
  if (b == 0x03) return kKeyCtrlC;
  if (b == 0) return kKeyNoCharacter;
  return static_cast<std::uint16_t>(b);
}

// ---------------------------------------------------------------- Range

Range Range::any() { return {-HUGE_VAL, HUGE_VAL, false, false}; }
// An absent end is stored as an infinity, which describe recognises with isfinite and leaves out
// of its words.
Range Range::positive() { return {0.0, HUGE_VAL, true, false}; }
Range Range::at_least(double lo) { return {lo, HUGE_VAL, false, false}; }
Range Range::above(double lo) { return {lo, HUGE_VAL, true, false}; }
Range Range::between(double lo, double hi) { return {lo, hi, false, false}; }
Range Range::above_up_to(double lo, double hi) { return {lo, hi, true, false}; }
Range Range::strictly_between(double lo, double hi) {
  return {lo, hi, true, true};
}

// An open end excludes the limit itself: positive() refuses 0 because 0 > 0 is false, while
// between(0.001, 10000000) accepts 0.001.
bool Range::accepts(double x) const {
  if (std::isnan(x)) return false;
  if (lo_open ? !(x > lo) : !(x >= lo)) return false;
  if (hi_open ? !(x < hi) : !(x <= hi)) return false;
  return true;
}

double as_typed(double x) {
  // Infinities pass unchanged, so an absent limit stays absent.
  if (!std::isfinite(x)) return x;
  return std::strtod(format_g(x, 6).c_str(), nullptr);
}

namespace {

/// A limit in a refusal, as a user would write it: with at most 6
/// significant digits, in plain form where %g would not use an exponent at
/// 10 digits ("10000000", "0.001"). A limit that 6 digits do not hold
/// exactly is rounded inward, toward the accepted side (`up` for a lower
/// limit), so that the number named is itself accepted: an upper limit of
/// 393.7007874 is shown as 393.7.
std::string shown_limit(double x, bool up) {
  const double nearest = as_typed(x);
  // 10000000 survives the trip through 6 digits, so it is printed with format_g's 10 digits as
  // "10000000" rather than "1e+07". Zero also leaves here, before log10.
  if (nearest == x || x == 0.0) return format_g(x);
  // The value of the sixth significant digit. For 393.7007874 the power is 2 - 5 = -3, so unit is
  // 0.001 and x / unit is 393700.7874: an upper limit rounds down to 393.7, a lower one up to
  // 393.701.
  const double unit =
      std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 5.0);
  const double steps = up ? std::ceil(x / unit) : std::floor(x / unit);
  // as_typed removes the binary rounding error of the product before it is printed.
  return format_g(as_typed(steps * unit));
}

}  // namespace

std::string Range::describe() const {
  const bool has_lo = std::isfinite(lo);
  const bool has_hi = std::isfinite(hi);
  // Only two closed ends read "from ... to"; with an open end each side needs its own words, as in
  // "greater than 0 and at most 90".
  if (has_lo && has_hi && !lo_open && !hi_open)
    return "from " + shown_limit(lo, true) + " to " + shown_limit(hi, false);
  std::string low, high;
  if (has_lo)
    low = (lo_open ? "greater than " : "at least ") + shown_limit(lo, true);
  if (has_hi)
    high = (hi_open ? "less than " : "at most ") + shown_limit(hi, false);
  if (has_lo && has_hi) return low + " and " + high;
  if (has_lo) return low;
  if (has_hi) return high;
  // Completes "enter a number that is finite", for a number too large when the range has no
  // limits.
  return "that is finite";
}

// ---------------------------------------------------------------- Console

Console::Console(std::istream& in, std::ostream& out_stream,
                 std::ostream& err_stream)
    : out(out_stream), err(err_stream), in_(in) {}

void Console::use_terminal_keys(int fd) { key_fd_ = fd; }

void Console::prompt(const std::string& text) {
  // A prompt often has no line end, so without the flush it could stay in the buffer while the
  // program waits.
  out << text;
  out.flush();
}

void Console::refuse(const std::string& reason) {
  // Flushed first so that the refusal appears after the prompt it answers.
  out.flush();
  err << reason << '\n';
  err.flush();
}

void Console::input_ended() {
  out.flush();
  err << "\nThe input ended before the entry was complete.\n";
  err.flush();
  // std::exit does not unwind the stack: destructors of the callers' local objects do not run.
  std::exit(finish(1));
}

int Console::finish(int status) {
  // A failed write may show only when the buffer is emptied, so the flush must come before the
  // test.
  out.flush();
  if (!out.fail() || out_is_pipe_) return status;
  err << "The standard output could not be written in full (is the disk "
         "full?): results are missing.\n";
  err.flush();
  return status == 0 ? 1 : status;
}

int Console::skip_blanks() {
  int ch = in_.peek();
  while (ch != EOF && is_blank(ch)) {
    in_.get();
    ch = in_.peek();
  }
  return ch;
}

int Console::next_nonblank() {
  const int ch = skip_blanks();
  if (ch == EOF) input_ended();
  return ch;
}

// Takes one sign at most: in "--5" the second one stays, no digits follow it, and the scanner
// reports no number.
void Console::take_sign(std::string& typed) {
  const int ch = in_.peek();
  if (ch == '+' || ch == '-') typed += static_cast<char>(in_.get());
}

bool Console::take_digits(std::string& typed) {
  bool any = false;
  while (is_digit(in_.peek())) {
    typed += static_cast<char>(in_.get());
    any = true;
  }
  return any;
}

// Takes the characters that formatted extraction of a double would take:
// sign, digits, a point, digits, and an exponent when the mantissa had
// digits. The text taken must then be a whole number, or it is refused.
Console::Scan Console::scan_real(std::string& typed, double& value) {
  typed.clear();
  take_sign(typed);
  bool mantissa = take_digits(typed);
  if (in_.peek() == '.') {
    typed += static_cast<char>(in_.get());
    // take_digits must stand left of ||. The other way round, "1.5" would skip the call, since
    // mantissa is already true, and leave the 5 in the input.
    mantissa = take_digits(typed) || mantissa;
  }
  if (mantissa && (in_.peek() == 'e' || in_.peek() == 'E')) {
    typed += static_cast<char>(in_.get());
    take_sign(typed);
    take_digits(typed);
  }
  const int ch = in_.peek();
  if (!mantissa) return Scan::kNotNumber;
  if (ch == ',') return Scan::kNotNumber;  // a decimal comma, "0,6"
  // strtod sets errno on an error but does not clear it, so an old ERANGE would count against this
  // number.
  errno = 0;
  char* end = nullptr;
  value = std::strtod(typed.c_str(), &end);
  // "1e" fails here: the e was taken, but strtod stops after the 1 and the text is not used up.
  if (end == typed.c_str() || *end != '\0') return Scan::kNotNumber;
  // ERANGE also reports numbers too small to hold. 1e999 gives an infinity and is refused; 1e-999
  // gives a value near 0, which goes on to the range check.
  if (errno == ERANGE && std::fabs(value) > 1.0) return Scan::kTooLarge;
  if (!std::isfinite(value)) return Scan::kTooLarge;
  return Scan::kOk;
}

Console::Scan Console::scan_whole(std::string& typed, long long& value) {
  typed.clear();
  take_sign(typed);
  const bool digits = take_digits(typed);
  const int ch = in_.peek();
  if (!digits || ch == ',') return Scan::kNotNumber;
  errno = 0;
  value = std::strtoll(typed.c_str(), nullptr, 10);
  // 3000000000 fits a long long but not an int. Refusing it here is what lets integer narrow the
  // result without loss.
  if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
    return Scan::kTooLarge;
  return Scan::kOk;
}

void Console::not_a_number(std::string typed) {
  // What was typed: the characters already taken and the rest of the line,
  // which is thrown away with it.
  in_.clear(in_.rdstate() & ~std::ios::failbit);
  int ch = in_.peek();
  // For "0,6" the scanner took the 0 and this loop adds ",6", so the message quotes the whole
  // answer.
  while (ch != EOF && ch != '\n') {
    typed += static_cast<char>(in_.get());
    ch = in_.peek();
  }
  if (ch == '\n') in_.get();
  // Also drops the '\r' of a line that ends in CR LF.
  while (!typed.empty() && is_blank(static_cast<unsigned char>(typed.back())))
    typed.pop_back();
  refuse("Expected a number here, but read \"" + shown_text(typed) +
         "\"; please enter a number.");
}

std::string out_of_range_text(const std::string& typed, const Range& range,
                              const char* wanted) {
  return "The answer " + shown_text(typed) + " is not accepted here: enter " +
         wanted + " " + range.describe() + ".";
}

std::string too_large_text(const std::string& typed, const Range& range,
                           const char* wanted) {
  return "The number " + shown_text(typed) + " is too large to use: enter " +
         wanted + " " + range.describe() + ".";
}

void Console::out_of_range(const std::string& typed, const Range& range,
                           const char* wanted) {
  refuse(out_of_range_text(typed, range, wanted));
}

void Console::too_large(const std::string& typed, const Range& range,
                        const char* wanted) {
  refuse(too_large_text(typed, range, wanted));
}

template <class T>
T Console::ask(const std::string& text, const Range& range,
               Scan (Console::*scan)(std::string&, T&), const char* wanted) {
  // The refusals differ in what they consume: not_a_number discards the rest of the line, while a
  // number too large or out of range loses only its own characters. If 12 is refused in "12 34",
  // the repeated prompt reads 34.
  for (;;) {
    prompt(text);
    next_nonblank();
    std::string typed;
    T value = 0;
    switch ((this->*scan)(typed, value)) {
      case Scan::kNotNumber:
        not_a_number(typed);
        continue;
      case Scan::kTooLarge:
        too_large(typed, range, wanted);
        continue;
      case Scan::kOk:
        break;
    }
    // A whole number was already limited to the int range by scan_whole, and a double holds those
    // exactly.
    if (!range.accepts(static_cast<double>(value))) {
      out_of_range(typed, range, wanted);
      continue;
    }
    return value;
  }
}

double Console::number(const std::string& text, const Range& range) {
  return ask<double>(text, range, &Console::scan_real, kNumber);
}

float Console::number_float(const std::string& text, const Range& range) {
  const Range fits = Range::between(-FLT_MAX, FLT_MAX);
  for (;;) {
    const double value = number(text, range);
    // Checked before the cast because converting a double beyond the float range is undefined.
    // 1e39 can pass the caller's range but exceeds FLT_MAX, about 3.4e38.
    if (fits.accepts(value)) return static_cast<float>(value);
    too_large(format_g(value), range, kNumber);
  }
}

int Console::integer(const std::string& text, const Range& range) {
  return static_cast<int>(
      ask<long long>(text, range, &Console::scan_whole, kWholeNumber));
}

char Console::letter(const std::string& text) {
  prompt(text);
  next_nonblank();
  // Takes a single character: after "yes" the "es" waits for the next read.
  return upper(in_.get());
}

char Console::letter_or(const std::string& text, char at_end) {
  prompt(text);
  const int ch = skip_blanks();
  // at_end is returned as given, not upper-cased.
  if (ch == EOF) return at_end;
  return upper(in_.get());
}

std::optional<std::string> Console::file_name(const std::string& text) {
  prompt(text);
  next_nonblank();
  std::string word;
  bool too_long = false;
  int ch = in_.peek();
  while (ch != EOF && !is_blank(ch)) {
    in_.get();
    if (word.size() < kMaxText)
      word += static_cast<char>(ch);
    else
      too_long = true;
    ch = in_.peek();
  }
  if (too_long) {
    refuse("The file name is longer than 1023 characters; no file is written.");
    return std::nullopt;
  }
  drop_after_name(word);
  return word;
}

void Console::drop_after_name(const std::string& word) {
  // The name is one word; what follows it on its line was meant as part of
  // it ("my horn.pdf"), not as the answers to the next questions.
  std::string rest;
  int ch = in_.peek();
  while (ch != EOF && ch != '\n') {
    in_.get();
    rest += static_cast<char>(ch);
    ch = in_.peek();
  }
  if (ch == '\n') in_.get();
  const std::size_t a = rest.find_first_not_of(" \t\r\v\f");
  if (a == std::string::npos) return;
  const std::size_t b = rest.find_last_not_of(" \t\r\v\f");
  std::string dropped = rest.substr(a, b + 1 - a);
  constexpr std::size_t kShown = 60;
  if (dropped.size() > kShown) dropped = dropped.substr(0, kShown) + "...";
  refuse("The file name ended at the blank after \"" + word +
         "\": the rest of the line (\"" + dropped + "\") was dropped.");
}

void Console::discard_line() {
  int ch = in_.peek();
  while (ch != EOF && ch != '\n') {
    in_.get();
    ch = in_.peek();
  }
  if (ch == '\n') in_.get();
}

std::string Console::line(const std::string& text) {
  prompt(text);
  int ch = in_.peek();
  if (ch == EOF) input_ended();
  std::string result;
  while (ch != EOF && ch != '\n') {
    in_.get();
    if (result.size() < kMaxText) result += static_cast<char>(ch);
    ch = in_.peek();
  }
  // The line goes into a file: a tab, a carriage return (a script saved
  // with CRLF line ends) or any other control character is a blank there.
  return blanks_for_controls(result);
}

bool Console::startup_char() {
  int ch = in_.get();
  if (ch == 0xEF && in_.peek() == 0xBB) {
    in_.get();
    if (in_.peek() == 0xBF) {
      in_.get();
      // The character after the mark is the answer; an input holding only the mark counts as
      // ended.
      ch = in_.get();
    } else {
      ch = 0xBB;  // not a byte-order mark: the first bytes are the answer
    }
  }
  return ch != EOF;
}

bool Console::pause(const std::string& text) {
  prompt(text);
  if (skip_blanks() == EOF) return false;
  in_.get();
  return true;
}

std::uint16_t Console::menu_key() {
  // The menu key has no prompt of its own, so what was written before is flushed here.
  out.flush();
  if (key_fd_ >= 0) return read_terminal_key(key_fd_);
  const int ch = skip_blanks();
  if (ch == EOF) return kKeyEndOfInput;
  in_.get();
  if (ch == 0x1B) return finish_escape();
  // The rest of a multi-byte character belongs to this key.
  for (int more = utf8_continuation_count(ch); more > 0; --more) {
    const int next = in_.peek();
    // A character cut short must not swallow the next key: after 0xC3, an 'A' stays in the input.
    if (next == EOF || (next & 0xC0) != 0x80) break;
    in_.get();
  }
  return key_of_byte(ch);
}

std::uint16_t Console::finish_escape() {
  // A lone Esc ends its line (or the input); a sequence ends at the line's
  // end at the latest. Neither line end is taken.
  bool first = true;
  return take_escape_sequence([&]() -> int {
    const int b = in_.peek();
    // '\r' ends only the first read, which makes Esc on a CR LF line a lone Esc.
    const bool ends = b == EOF || b == '\n' || (first && b == '\r');
    first = false;
    // On the first read -1 gives 0x1B, the Esc key; later it ends an unfinished sequence, which
    // still counts as a key without a character.
    if (ends) return -1;
    in_.get();
    return b;
  });
}
