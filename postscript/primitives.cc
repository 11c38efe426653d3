// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "postscript/primitives.h"

#include <ostream>

// Prints two or four coordinates through one loop, each followed by " mm", then the ending; after
// two coordinates the spare slots hold zeros, which count_ keeps from being printed.
PS_op::PS_op(const char* ending, double x, double y)
    : ending_(ending), v_{x, y, 0.0, 0.0}, count_(2) {}

PS_op::PS_op(const char* ending, double x1, double y1, double x2, double y2)
    : ending_(ending), v_{x1, y1, x2, y2}, count_(4) {}

void PS_op::printOn(std::ostream& os) const {
  for (int i = 0; i < count_; ++i) os << (i ? " " : "") << v_[i] << " mm";
  os << ending_;
}

std::ostream& operator<<(std::ostream& os, const PS_op& op) {
  op.printOn(os);
  return os;
}
