// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/progress_line.h"

#include <iostream>
#include <utility>

#include "console/terminal.h"

// Writes each progress state to the error stream and flushes it; open_, set only by an in-place
// show, tells end whether a line end is owed.
bool progress_in_place(const std::ostream& err) {
  return &err == &std::cerr && is_terminal(2);
}

ProgressLine::ProgressLine(std::ostream& err, std::string me, bool in_place)
    : err_(err), me_(std::move(me)), in_place_(in_place) {}

ProgressLine::~ProgressLine() { end(); }

bool ProgressLine::show(const std::string& text) {
  if (in_place_) {
    // Without the erase, "step 9" written over "step 200" would read "step 900".
    err_ << "\r" << text << "\x1b[K";
    open_ = true;
  } else {
    err_ << me_ << ": " << text << "\n";
  }
  err_.flush();
  return static_cast<bool>(err_);
}

void ProgressLine::end() {
  if (!open_) return;
  err_ << "\n";
  err_.flush();
  open_ = false;
}
