// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The console: the one door through which every dialogue reads its answers.
//
// Every prompt of the program is answered through a Console, so the rules for
// answers that are not numbers, for answers out of range and for the end of
// the input live here and nowhere else:
//
//  - Answers are white-space separated items, read the way formatted
//    extraction reads them: "12 34" answers two prompts, "12abc" answers 12
//    and leaves "abc" for the next read.
//  - Where a number is expected and the item is not one (or is a number
//    directly followed by a decimal comma, "0,6"), one line on the error
//    stream says what was expected and what was typed, the rest of that
//    input line is discarded and the same prompt is asked again.
//  - An answer outside the range the caller gives is refused with one line
//    on the error stream naming the accepted range, and the prompt is asked
//    again. Numbers too large to hold are refused the same way, so no read
//    ever returns an infinity or a NaN.
//  - End of input inside a dialogue writes one line to the error stream and
//    ends the program with status 1: an unfinished entry is a failure. (The
//    start-up read, the menu key and the pause report it to the main loop
//    instead, which ends with status 0.) No file is open while a dialogue
//    reads, so nothing is left half written.
//
// Messages on the error stream never touch the output stream's precision.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

// The messages written through the console give their numbers in the forms
// of the number-text toolkit (format_g above all): it comes with the door.
#include "console/number_text.h"

/// The answers a numeric prompt accepts: an interval whose ends may be open,
/// closed or absent. `describe` gives the words used in a refusal.
struct Range {
  double lo;
  double hi;
  bool lo_open;
  bool hi_open;

  /// Every finite number.
  static Range any();
  /// x > 0.
  static Range positive();
  /// x >= lo.
  static Range at_least(double lo);
  /// x > lo.
  static Range above(double lo);
  /// lo <= x <= hi.
  static Range between(double lo, double hi);
  /// lo < x <= hi.
  static Range above_up_to(double lo, double hi);
  /// lo < x < hi.
  static Range strictly_between(double lo, double hi);

  bool accepts(double x) const;
  /// For example "greater than 0", "from 0.001 to 10000000",
  /// "greater than 0 and less than 90". Limits are shown with at most 6
  /// significant digits, rounded toward the accepted side when 6 digits do
  /// not hold them (see `as_typed`).
  std::string describe() const;
};

/// `x` rounded to the 6 significant digits a user would write: a limit
/// converted into the user's unit (10000 mm is 393.7007874 inches) is given
/// to a Range as_typed, so that the limit shown, "at most 393.701", is the
/// limit accepted.
double as_typed(double x);

/// Key codes as the PC keyboard service gives them: the character in the low
/// byte, the scan code in the high byte.
constexpr std::uint16_t kKeyCtrlC = 0x2E03;
/// A key whose character is 0: a cursor or function key (or a NUL byte).
/// It carries a scan code so that it never reads as 0, "no key".
constexpr std::uint16_t kKeyNoCharacter = 0x0100;
/// Not a key: the input ended while the menu waited.
constexpr std::uint16_t kKeyEndOfInput = 0xFFFF;

class Console {
 public:
  /// Longest file name or description line, in characters.
  static constexpr std::size_t kMaxText = 1023;

  Console(std::istream& in, std::ostream& out, std::ostream& err);

  /// Take menu keys straight from the terminal on `fd` (one key press, no
  /// ENTER, no echo) instead of from the input stream.
  void use_terminal_keys(int fd);

  std::ostream& out;
  std::ostream& err;

  /// Writes `text` to the output stream and flushes it.
  void prompt(const std::string& text);

  /// Writes `prompt`, flushes and reads a double. Non-numbers, numbers too
  /// large to hold and numbers outside `range` are refused (see above) and
  /// the prompt is asked again. Never returns NaN or an infinity.
  double number(const std::string& prompt, const Range& range = Range::any());

  /// As `number`, for the answers the program holds as 32-bit floats; a
  /// number beyond the float range is refused as too large.
  float number_float(const std::string& prompt,
                     const Range& range = Range::any());

  /// As `number`, for a whole number read the way `int` extraction reads it:
  /// "3.5" answers 3 and leaves ".5" in the input.
  int integer(const std::string& prompt, const Range& range = Range::any());

  /// Writes `prompt`, flushes and reads one non-blank character, upper-cased
  /// (only a to z change). Yes/No questions compare it with 'Y'.
  char letter(const std::string& prompt);

  /// As `letter`, but the end of input answers `at_end` instead of ending the
  /// program (the dish's template question takes it as "n").
  char letter_or(const std::string& prompt, char at_end);

  /// Writes `prompt`, flushes and reads one word: a file name. A word longer
  /// than kMaxText characters is consumed whole, refused with one line on the
  /// error stream, and nullopt is returned: the caller then goes on as for a
  /// file that cannot be opened. A name is taken with the rest of its line:
  /// when more than blanks follow it there ("my horn.pdf"), one line on the
  /// error stream says that the name ended at the blank and that the rest
  /// was dropped, so that it answers no later question.
  std::optional<std::string> file_name(const std::string& prompt);

  /// Throws away what is left of the current input line, through its line end.
  void discard_line();

  /// Writes `prompt`, flushes and reads the rest of the current input line:
  /// at most kMaxText characters, the excess discarded; the line end stays in
  /// the input. An empty line gives an empty text. The line is text for a
  /// file (a template's description): each control character in it, a tab
  /// or a carriage return above all, is given back as a blank
  /// (console/text_field.h).
  std::string line(const std::string& prompt);

  /// The start-up read: one character, white space not skipped. False when
  /// the input has ended. A UTF-8 byte-order mark at the very start of the
  /// input (as some editors save scripts) is skipped first.
  bool startup_char();

  /// The main loop's pause: writes `prompt`, flushes and reads one non-blank
  /// character. False when the input has ended.
  bool pause(const std::string& prompt);

  /// Waits for the next menu key (blocking, no polling). From a terminal it
  /// is one key press; from a pipe or file it is the next non-blank
  /// character of the input stream, taken in the units a terminal gives: a
  /// multi-byte UTF-8 character is one key (its first byte), an escape
  /// sequence (ESC [ ... or ESC O ... to its final byte, or ESC and one more
  /// character on its line) is one key without a character, and byte 0x03
  /// stands for Ctrl-C.
  /// Returns kKeyCtrlC for Ctrl-C and kKeyEndOfInput at the end of input.
  std::uint16_t menu_key();

  /// Writes `reason` and a line end to the error stream: a refusal or a
  /// warning the dialogue adds.
  void refuse(const std::string& reason);

  /// The input ended inside a dialogue: says so on the error stream and ends
  /// the program with status 1 (see `finish`).
  [[noreturn]] void input_ended();

  /// The output stream is a pipe or socket: a failed write there means the
  /// reader has gone (`kovris < script | head -3`), which ends quietly.
  void output_is_pipe() { out_is_pipe_ = true; }

  /// The program's last word: flushes the output stream and, when it could
  /// not be written in full (a full disk), says so in one line on the error
  /// stream and turns a status of 0 into 1. Returns the status to end with.
  int finish(int status);

 private:
  enum class Scan { kOk, kNotNumber, kTooLarge };
  /// Takes the rest of the line after the file name `word`, through its
  /// line end, and says so when it held more than blanks.
  void drop_after_name(const std::string& word);
  /// Takes blanks off the input; the next character (peeked) or EOF.
  int skip_blanks();
  /// As skip_blanks, but the end of input ends the program (input_ended).
  int next_nonblank();
  /// Moves a leading '+' or '-' from the input to `typed`.
  void take_sign(std::string& typed);
  /// Moves the digits that follow from the input to `typed`; false when
  /// there were none.
  bool take_digits(std::string& typed);
  std::uint16_t finish_escape();
  Scan scan_real(std::string& typed, double& value);
  Scan scan_whole(std::string& typed, long long& value);
  void not_a_number(std::string typed);
  /// The numeric question of `number` and `integer`: writes `text`, reads
  /// with `scan` and refuses what is not a number, too large, or outside
  /// `range` ("enter " + `wanted` + ...), until an answer is accepted.
  template <class T>
  T ask(const std::string& text, const Range& range,
        Scan (Console::*scan)(std::string&, T&), const char* wanted);
  /// Refusals of an answer outside `range` or too large to hold; `wanted`
  /// is "a number" or "a whole number".
  void out_of_range(const std::string& typed, const Range& range,
                    const char* wanted);
  void too_large(const std::string& typed, const Range& range,
                 const char* wanted);

  std::istream& in_;
  int key_fd_ = -1;
  bool out_is_pipe_ = false;
};

/// How many continuation bytes follow `lead`, the first byte of a UTF-8
/// character: 1 to 3 for a lead byte, 0 for anything else. A multi-byte
/// character is one key at the menu, from a terminal or a script alike.
int utf8_continuation_count(int lead);

/// The menu key of a byte taken as it comes, from a terminal or a script:
/// 0x03 is Ctrl-C, byte 0 a key without a character, any other byte itself.
std::uint16_t key_of_byte(int b);

/// Takes the rest of an escape sequence after its ESC, the one grammar of
/// the menu keys from a terminal and from a script: a CSI (ESC [) or SS3
/// (ESC O) sequence up to its final byte 0x40..0x7E (at most 32 bytes after
/// the introducer; a second '[' at once is the Linux console's function
/// keys), or ESC and one more byte. `next()` gives the next byte, or a
/// negative number when none comes (the terminal waited long enough, the
/// script's line or input ended). kKeyNoCharacter for a sequence, 0x1B for
/// an Esc key that nothing follows.
template <class NextByte>
std::uint16_t take_escape_sequence(NextByte next) {
  const int b = next();
  if (b < 0) return 0x1B;
  if (b == '[' || b == 'O') {
    for (int i = 0; i < 32; ++i) {
      const int n = next();
      if (n < 0) break;
      if (n >= 0x40 && n <= 0x7E && !(b == '[' && n == '[' && i == 0)) break;
    }
  }
  return kKeyNoCharacter;
}

/// What the user typed, shortened to 60 characters and "..." for a one-line
/// message.
std::string shown_text(const std::string& typed);

/// The refusal of an answer `typed` outside `range`: "The answer 0 is not
/// accepted here: enter a number from 0.001 to 10000000." `wanted` is "a
/// number" or "a whole number". The commands refuse option values in the
/// same words as the dialogues' questions.
std::string out_of_range_text(const std::string& typed, const Range& range,
                              const char* wanted = "a number");

/// The refusal of a number too large to hold: "The number 1e999 is too
/// large to use: enter a number from 0.001 to 10000000."
std::string too_large_text(const std::string& typed, const Range& range,
                           const char* wanted = "a number");
