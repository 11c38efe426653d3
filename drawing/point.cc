// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/point.h"

#include <ostream>

void Point::printOn(std::ostream& os) const {
  os << "(" << xc << "," << yc << ")";
}

std::ostream& operator<<(std::ostream& os, const Point& p) {
  p.printOn(os);
  return os;
}
