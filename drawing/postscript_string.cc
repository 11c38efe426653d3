// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/postscript_string.h"

std::string ps_string(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '(' || ch == ')' || ch == '\\') out += '\\';
    if (ch == '\r' || ch == '\n') ch = ' ';
    out += ch;
  }
  return out;
}
