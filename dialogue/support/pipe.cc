// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/pipe.h"

#include <cstdio>

std::string shell_quoted(const std::string& s) {
  std::string q = "'";
  for (char ch : s) {
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    if (ch == '\'') q += "'\\''";
    else q += ch;
  }
  return q + "'";
}

std::string pipe_output(const std::string& command, int& status) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    status = -1;
    return out;
  }
  char buf[65536];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // Reading to the end comes first; pclose then waits for the command.
  status = pclose(p);
  return out;
}

std::string pipe_output(const std::string& command) {
  int status = 0;
  return pipe_output(command, status);
}
