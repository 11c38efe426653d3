// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/paper.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "console/number_text.h"

namespace {

struct Size {
  const char* name;
  double w, h;  // mm
};

// ISO 216 A and B series, and the US sizes (exact inch values in mm).
constexpr Size kSizes[] = {
    {"a0", 841, 1189},       {"a1", 594, 841},         {"a2", 420, 594},
    {"a3", 297, 420},        {"a4", 210, 297},         {"a5", 148, 210},
    {"a6", 105, 148},        {"b4", 250, 353},         {"b5", 176, 250},
    {"letter", 215.9, 279.4}, {"legal", 215.9, 355.6},
    {"executive", 184.15, 266.7}, {"tabloid", 279.4, 431.8},
    {"ledger", 431.8, 279.4}, {"statement", 139.7, 215.9},
};

std::string trimmed_lower(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  std::string out = s.substr(a, b - a);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

/// The first word of the first line that is not blank or a comment; "" when
/// the file cannot be read or holds none.
std::string first_word_of(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::string t = trimmed_lower(line);
    if (t.empty() || t[0] == '#') continue;
    std::size_t end = 0;
    while (end < t.size() && !std::isspace(static_cast<unsigned char>(t[end]))) ++end;
    return t.substr(0, end);
  }
  return "";
}

Paper default_paper() {
  return {"default", kDefaultPaperWidthMM, kDefaultPaperHeightMM};
}

Paper by_name(const std::string& name) {
  Paper p;
  return paper_named(name, p) ? p : default_paper();
}

}  // namespace

bool paper_named(const std::string& name, Paper& paper) {
  const std::string key = trimmed_lower(name);
  for (const Size& s : kSizes)
    if (key == s.name) {
      paper = {s.name, s.w, s.h};
      return true;
    }
  return false;
}

Paper paper_from(const char* papersize, const char* paperconf,
                 const std::string& default_file) {
  if (papersize && *papersize) return by_name(papersize);
  if (paperconf && *paperconf) {
    const std::string word = first_word_of(paperconf);
    if (!word.empty()) return by_name(word);
  }
  const std::string word = first_word_of(default_file);
  if (!word.empty()) return by_name(word);
  return default_paper();
}

Paper system_paper() {
#ifdef _WIN32
  // Windows has no system paper file: a path such as /etc/papersize would
  // name a file on the current drive, whatever happens to be there.
  return paper_from(std::getenv("PAPERSIZE"), std::getenv("PAPERCONF"), "");
#else
  return paper_from(std::getenv("PAPERSIZE"), std::getenv("PAPERCONF"));
#endif
}

std::string paper_words(const Paper& paper) {
  // "210", "215.9", "184.15": every size the table knows has at most two
  // decimals.
  const std::string size = trimmed_fixed(paper.width_mm, 2) + " by " +
                           trimmed_fixed(paper.height_mm, 2) + " mm";
  if (paper.name == "default" || paper.name.empty())
    return "the page of " + size +
           " that both A4 and US Letter hold (no paper size this program "
           "knows is set)";
  std::string name = paper.name;
  const bool series = name.size() >= 2 && (name[0] == 'a' || name[0] == 'b') &&
                      std::isdigit(static_cast<unsigned char>(name[1]));
  for (std::size_t i = 0; i < name.size(); ++i)
    if (series || i == 0)
      name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  return name + " paper (" + size + ")";
}
