// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/output.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>

#include "console/console.h"
#include "dialogue/support/screens.h"

// `which` counts from 0: 1 skips the first menu and returns what follows the second. With too few
// menus the result is empty; without a pause after the menu it runs to the end of `out`, so an
// entry that was cut short can still be read.
std::string entry_output(const std::string& out, int which) {
  const std::string menu_end = kMenuEnd;
  std::size_t from = 0;
  for (int i = 0; i <= which; ++i) {
    from = out.find(menu_end, from);
    if (from == std::string::npos) return "";
    from += menu_end.size();
  }
  const std::size_t to = out.find(kPause, from);
  return out.substr(from, to == std::string::npos ? std::string::npos
                                                  : to - from);
}

// Unlike entry_output, an entry with no pause after it is left out, so the size of the result is
// the number of entries that reached their pause.
std::vector<std::string> entry_outputs(const std::string& out) {
  std::vector<std::string> entries;
  const std::string menu_end = kMenuEnd;
  std::size_t at = out.find(menu_end);
  while (at != std::string::npos) {
    const std::size_t start = at + menu_end.size();
    const std::size_t end = out.find(kPause, start);
    if (end == std::string::npos) break;
    entries.push_back(out.substr(start, end - start));
    // The search resumes at the pause, so menu text printed inside an entry does not start another
    // one.
    at = out.find(menu_end, end);
  }
  return entries;
}

std::string g(double x, int digits) { return format_g(x, digits); }

// Brings a printed figure to the same digits as a computed one, so the two can be compared as
// text. Text that is no number counts as 0.
std::string g(const std::string& written, int digits) {
  return g(std::atof(written.c_str()), digits);
}

namespace {

/// The line of `text` around offset `at`, without its line end.
std::string line_around(const std::string& text, std::size_t at) {
  const std::size_t nl = text.rfind('\n', at);
  const std::size_t start = nl == std::string::npos ? 0 : nl + 1;
  const std::size_t end = text.find('\n', at);
  return text.substr(start, end == std::string::npos ? std::string::npos
                                                     : end - start);
}

// A sign may stand before a digit or a point, so "-.5" starts a number, but a bare point needs a
// digit right after it: the full stop of a sentence does not count.
bool number_start(const std::string& text, std::size_t i) {
  const char c = text[i];
  if (std::isdigit(static_cast<unsigned char>(c))) return true;
  if ((c == '-' || c == '+' || c == '.') && i + 1 < text.size())
    return std::isdigit(static_cast<unsigned char>(text[i + 1])) ||
           (c != '.' && text[i + 1] == '.');
  return false;
}

bool word_char(char ch) {
  return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

/// `text` with what stands between double quotes on a line taken out.
std::string without_user_text(const std::string& text) {
  std::string out;
  bool quoted = false;
  for (char ch : text) {
    // A quote left open ends with its line, so it cannot hide the lines after it.
    if (ch == '\n') quoted = false;
    if (ch == '"') {
      quoted = !quoted;
      // The quotes themselves stay, so the words on either side of the removed text do not run
      // together.
      out += ch;
      continue;
    }
    if (!quoted) out += ch;
  }
  return out;
}

}  // namespace

std::string after(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  return at == std::string::npos ? "" : text.substr(at + label.size());
}

// A missing piece gives a text that names it rather than an empty string, so a failed comparison
// shows what was looked for.
std::string line_with(const std::string& text, const std::string& piece) {
  const std::size_t at = text.find(piece);
  if (at == std::string::npos) return "<no line with " + piece + ">";
  return line_around(text, at);
}

// The first line that both starts and ends with "%". The length test keeps a lone "%" from serving
// as both ends.
std::string description_line(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end - start >= 2 && text[start] == '%' && text[end - 1] == '%')
      return text.substr(start, end - start);
    start = end + 1;
  }
  return "<no description line>";
}

// NAN stands for a missing label as well as for a label with no number after it; it compares
// unequal to everything, itself included. strtod skips white space, line ends too, so the number
// may stand on the next line.
double number_after(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return NAN;
  const char* from = text.c_str() + at + label.size();
  char* end = nullptr;
  const double x = std::strtod(from, &end);
  return end == from ? NAN : x;
}

// Numbers are returned as printed, so their digits can be checked too. The search runs on over
// line ends, and the result is shorter than `count` when the text runs out.
std::vector<std::string> numbers_after(const std::string& text,
                                       const std::string& label,
                                       std::size_t count) {
  std::vector<std::string> numbers;
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return numbers;
  for (std::size_t i = at + label.size();
       i < text.size() && numbers.size() < count;) {
    // A digit inside a word is no number: "x2 = 3.5" gives only "3.5".
    if ((i == 0 || !word_char(text[i - 1])) && number_start(text, i)) {
      const std::size_t start = i;
      ++i;
      // A sign is taken in only right after an exponent letter: "1.5e-3" stays whole, while
      // "10-20" gives "10" and "20".
      while (i < text.size() &&
             std::strchr("0123456789.eE+-", text[i]) != nullptr &&
             !((text[i] == '+' || text[i] == '-') &&
               text[i - 1] != 'e' && text[i - 1] != 'E'))
        ++i;
      numbers.push_back(text.substr(start, i - start));
    } else {
      ++i;
    }
  }
  return numbers;
}

bool has_nan_or_inf(const std::string& raw) {
  // Quoted text goes first, so a name such as "Nan" in quotes is not taken for a failed
  // calculation.
  const std::string text = without_user_text(raw);
  std::string lower(text.size(), ' ');
  for (std::size_t i = 0; i < text.size(); ++i)
    lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  // Only whole words count, so "information" passes and "-inf" is found; for the same reason
  // "infinity" needs its own place beside "inf".
  for (const char* word : {"nan", "infinity", "inf"}) {
    const std::size_t n = std::strlen(word);
    for (std::size_t p = lower.find(word); p != std::string::npos;
         p = lower.find(word, p + 1)) {
      const bool starts = p == 0 || !word_char(lower[p - 1]);
      const bool ends = p + n == lower.size() || !word_char(lower[p + n]);
      if (starts && ends) return true;
    }
  }
  return false;
}

std::vector<SheetComment> sheet_comments(const std::string& text) {
  // The line must match to the letter, its line end included; a sheet comment in another form is
  // passed over without an error.
  static const std::regex re(
      "% sheet (\\d+),(\\d+) of (\\d+),(\\d+): page (\\d+), x (-?[0-9.]+) to "
      "(-?[0-9.]+) mm, y (-?[0-9.]+) to (-?[0-9.]+) mm\n");
  std::vector<SheetComment> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // The groups fill the fields of SheetComment by position, so the order of its fields and of
    // the pattern must change together.
    found.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]),
                     std::stoi(m[4]), std::stoi(m[5]), std::stod(m[6]),
                     std::stod(m[7]), std::stod(m[8]), std::stod(m[9])});
  }
  return found;
}

// Turns messages as laid out on the screen into the form a command prints. "\nBad value\n  for
// x.\n\n" becomes one line, "kovris COMMAND: Bad value for x."; without the blank lines around
// them, the two lines would each get the prefix.
std::string as_command_messages(const std::string& err,
                                const std::string& command) {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    std::string one;
    std::istringstream words(line);
    // Indents and runs of spaces shrink to single spaces, and a line of spaces alone becomes
    // empty, so it separates blocks below.
    for (std::string w; words >> w;) one += (one.empty() ? "" : " ") + w;
    lines.push_back(one);
  }
  std::string said;
  for (std::size_t i = 0; i < lines.size();) {
    if (lines[i].empty()) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < lines.size() && !lines[end].empty()) ++end;
    // `i` is either 0 or just past an empty line, so i > 0 means a blank line stands before the
    // block, and end < lines.size() that one follows it. Only such a block of two or more lines is
    // joined.
    const bool paragraph = i > 0 && end < lines.size() && end - i > 1;
    for (std::size_t k = i; k < end; ++k) {
      if (!paragraph || k == i) said += "kovris " + command + ": ";
      said += lines[k];
      said += paragraph && k + 1 < end ? " " : "\n";
    }
    i = end;
  }
  return said;
}
