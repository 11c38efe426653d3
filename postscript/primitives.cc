#include "postscript/primitives.h"

#include <ostream>

namespace {
const char kDash[] = " mm [8 4 8 4 3 3 3 3 3 15] lp";
}

void PS_point::printOn(std::ostream& os) const {
  os << xl << " mm " << yl << " mm ";
}
void PS_lineto::printOn(std::ostream& os) const {
  os << xl << " mm " << yl << " mm lineto";
}
void PS_moveto::printOn(std::ostream& os) const {
  os << xl << " mm " << yl << " mm moveto";
}
void PS_translate::printOn(std::ostream& os) const {
  os << xl << " mm " << yl << " mm translate ";
}
void PS_dashline1::printOn(std::ostream& os) const {
  os << xl << " mm " << yl << kDash;
}
void PS_dashline::printOn(std::ostream& os) const {
  os << x1 << " mm " << y1 << " mm " << x2 << " mm " << y2 << kDash;
}

std::ostream& operator<<(std::ostream& os, const PS_point& p) {
  p.printOn(os);
  return os;
}
std::ostream& operator<<(std::ostream& os, const PS_lineto& p) {
  p.printOn(os);
  return os;
}
std::ostream& operator<<(std::ostream& os, const PS_moveto& p) {
  p.printOn(os);
  return os;
}
std::ostream& operator<<(std::ostream& os, const PS_translate& p) {
  p.printOn(os);
  return os;
}
std::ostream& operator<<(std::ostream& os, const PS_dashline1& p) {
  p.printOn(os);
  return os;
}
std::ostream& operator<<(std::ostream& os, const PS_dashline& p) {
  p.printOn(os);
  return os;
}
