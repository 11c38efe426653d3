// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/painter_dxf.h"

#include <cmath>
#include <ostream>

#include "drawing/measure.h"
#include "drawing/vector_text.h"

namespace {

/// Groups appended to a text: the code right-aligned in three columns, the
/// value on the line below.
class Groups {
 public:
  explicit Groups(std::string& out) : out_(out) {}
  // Codes run from 0 to 999. Leading places become blanks, so 8 is written as two blanks and "8",
  // 70 as a blank and "70", and 999 fills all three columns.
  void code(int c) {
    const char digits[3] = {c >= 100 ? static_cast<char>('0' + c / 100) : ' ',
                            c >= 10 ? static_cast<char>('0' + c / 10 % 10) : ' ',
                            static_cast<char>('0' + c % 10)};
    out_.append(digits, 3);
    out_ += '\n';
  }
  void group(int c, const char* value) {
    code(c);
    out_ += value;
    out_ += '\n';
  }
  // Passing through c_str() ends the value at the first NUL. Labels and comments come through
  // dxf_text, which has already turned a NUL into a blank, so they are written whole.
  void group(int c, const std::string& value) { group(c, value.c_str()); }
  void group(int c, double value) {
    code(c);
    append_vector_number(out_, value);
    out_ += '\n';
  }
  // Flags, counts and colours take this overload so that they stay whole numbers and never pass
  // through the formatting of lengths.
  void group(int c, int value) { group(c, std::to_string(value)); }
  // DXF pairs a point's codes by tens: from 10 the x, y and z go out as 10, 20 and 30, from 11 as
  // 11, 21 and 31. The drawing is flat, so z is 0.
  void point(int c, double x, double y) {
    group(c, x);
    group(c + 10, y);
    group(c + 20, 0.0);
  }

 private:
  std::string& out_;
};

const char* layer_of(LineKind k) { return k == LineKind::Cut ? "CUT" : "FOLD"; }

void line(Groups& f, LineKind k, double x0, double y0, double x1, double y1) {
  f.group(0, "LINE");
  f.group(8, layer_of(k));
  f.point(10, x0, y0);
  f.point(11, x1, y1);
}

// An empty extent is written as 0, 0 for both corners, so the bounds an empty box holds never
// reach the file.
void header(Groups& f, const Box& b) {
  f.group(0, "SECTION");
  f.group(2, "HEADER");
  f.group(9, "$ACADVER");
  f.group(1, "AC1009");
  f.group(9, "$INSUNITS");
  f.group(70, 4);
  f.group(9, "$MEASUREMENT");
  f.group(70, 1);
  f.group(9, "$LTSCALE");
  f.group(40, 1.0);
  f.group(9, "$EXTMIN");
  f.point(10, b.empty() ? 0.0 : b.xmin, b.empty() ? 0.0 : b.ymin);
  f.group(9, "$EXTMAX");
  f.point(10, b.empty() ? 0.0 : b.xmax, b.empty() ? 0.0 : b.ymax);
  f.group(0, "ENDSEC");
}

// `dashes` must be 0 or 2, since a dashed type writes exactly two elements: a positive 49 is a
// drawn stretch, a negative one a gap. Group 40 is the length of one repeat, so 10 points on and
// 10 off give 20 points, about 7.06 mm.
void linetype(Groups& f, const char* name, const char* description, int dashes,
              double on) {
  f.group(0, "LTYPE");
  f.group(2, name);
  f.group(70, 0);
  f.group(3, description);
  f.group(72, 65);
  f.group(73, dashes);
  f.group(40, dashes ? 2 * on : 0.0);
  if (dashes) {
    f.group(49, on);
    f.group(49, -on);
  }
}

void layer(Groups& f, const char* name, int colour, const char* type) {
  f.group(0, "LAYER");
  f.group(2, name);
  f.group(70, 0);
  f.group(62, colour);
  f.group(6, type);
}

// The line types come before the layers that name them, and the layer names must match what
// layer_of and text() write. Each table's group 70 states its number of entries, so adding a layer
// or a line type means raising that number too.
void tables(Groups& f) {
  f.group(0, "SECTION");
  f.group(2, "TABLES");
  f.group(0, "TABLE");
  f.group(2, "LTYPE");
  f.group(70, 2);
  linetype(f, "CONTINUOUS", "Solid line", 0, 0.0);
  linetype(f, "DASHED", "Fold line __ __ __", 2, kFoldDashMM);
  f.group(0, "ENDTAB");
  f.group(0, "TABLE");
  f.group(2, "LAYER");
  f.group(70, 3);
  layer(f, "CUT", 1, "CONTINUOUS");   // red
  layer(f, "FOLD", 5, "DASHED");      // blue
  layer(f, "TEXT", 7, "CONTINUOUS");  // white on black, black on white
  f.group(0, "ENDTAB");
  f.group(0, "TABLE");
  f.group(2, "STYLE");
  f.group(70, 1);
  f.group(0, "STYLE");
  f.group(2, "STANDARD");
  f.group(70, 0);
  // Height 0 means the style fixes none, so the height in each TEXT entity counts. Those entities
  // name no style and therefore take STANDARD.
  f.group(40, 0.0);
  f.group(41, 1.0);
  f.group(50, 0.0);
  f.group(71, 0);
  f.group(42, 2.5);
  f.group(3, "txt");
  f.group(4, "");
  f.group(0, "ENDTAB");
  f.group(0, "ENDSEC");
}

}  // namespace

std::string dxf_text(const std::string& text) {
  std::string out = text;
  // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative, pass
  // the test and be blanked. The length does not change, so "\r\n" becomes two blanks.
  for (char& ch : out)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
  return out;
}

// Only the shift changes. The entities of all pages gather in one string that is not cleared
// between pages.
void DxfPainter::begin_page(const PageStart& start) { dx_ = start.dx; }

void DxfPainter::end_page() {}

void DxfPainter::width(double) {}

void DxfPainter::role(LineKind kind) { role_ = kind; }

void DxfPainter::polyline(const std::vector<Point>& pts, bool closed,
                          bool traced) {
  if (pts.size() < 2) return;
  Groups f(entities_);
  const double dx = dx_;
  if (traced) {
    f.group(0, "POLYLINE");
    f.group(8, layer_of(role_));
    // 66 announces that VERTEX entities follow, up to the SEQEND. The point after it is a
    // placeholder, and bit 1 of group 70 closes the curve.
    f.group(66, 1);
    f.point(10, 0.0, 0.0);
    f.group(70, closed ? 1 : 0);
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Point& p = pts[i];
      // The comparison is exact and with the point just before, so a run of equal points leaves
      // one vertex. The first point is always written.
      if (i > 0 && p.x() == pts[i - 1].x() && p.y() == pts[i - 1].y())
        continue;
      f.group(0, "VERTEX");
      f.group(8, layer_of(role_));
      f.point(10, p.x() + dx, p.y());
    }
    f.group(0, "SEQEND");
    f.group(8, layer_of(role_));
    return;
  }
  for (std::size_t i = 0; i + 1 < pts.size(); ++i)
    line(f, role_, pts[i].x() + dx, pts[i].y(), pts[i + 1].x() + dx,
         pts[i + 1].y());
  // A closed line of two points would only draw its one segment again backwards, so closing needs
  // three. Four closed points give three segments and this fourth.
  if (closed && pts.size() > 2)
    line(f, role_, pts.back().x() + dx, pts.back().y(), pts.front().x() + dx,
         pts.front().y());
}

void DxfPainter::arc(const Arc& a) {
  // Written as a negation so that a radius that is not a number is left out too.
  if (!(a.radius > 0)) return;
  Groups f(entities_);
  // Decided on the sweep before the angles are brought within a turn: 0 to 360 would become 0 to 0
  // and the circle would be lost. The margin takes in sweeps that rounding left just short of a
  // turn.
  const bool full = a.end_deg - a.start_deg >= 359.999;
  f.group(0, full ? "CIRCLE" : "ARC");
  f.group(8, layer_of(role_));
  f.point(10, a.centre.x() + dx_, a.centre.y());
  f.group(40, a.radius);
  if (full) return;
  // DXF arcs run counter-clockwise from 50 to 51, as the drawing's do; the
  // angles are given within a turn.
  double start = std::fmod(a.start_deg, 360.0);
  // fmod keeps the sign, so -90 stays -90 and becomes 270 here. With an end of 30 the sweep is
  // 120, the sum 390, and the end comes back to 30. One subtraction is enough, as start and sweep
  // are each below 360.
  if (start < 0) start += 360.0;
  double end = start + (a.end_deg - a.start_deg);
  if (end >= 360.0) end -= 360.0;
  f.group(50, start);
  f.group(51, end);
}

void DxfPainter::text(double x, double y, double size_mm,
                      const std::string& s) {
  Groups f(entities_);
  f.group(0, "TEXT");
  f.group(8, "TEXT");
  f.point(10, x + dx_, y);
  // A 14-point label, 4.94 mm, gets a height of 3.56 mm. It goes on the TEXT layer whatever role
  // is in force.
  f.group(40, 0.72 * size_mm);
  f.group(1, dxf_text(s));
}

void DxfPainter::finish(std::ostream& os,
                        const std::vector<std::string>& comments,
                        const Box& extent) const {
  std::string out;
  Groups f(out);
  // A line end inside a comment would split it and leave the reader taking the rest for a group
  // code, hence dxf_text here as well.
  for (const std::string& line : comments) f.group(999, dxf_text(line));
  header(f, extent);
  tables(f);
  f.group(0, "SECTION");
  f.group(2, "ENTITIES");
  // The entities are already in group form and go in as they are. Nothing in the painter changes
  // here, so finishing does not disturb what was painted.
  out += entities_;
  f.group(0, "ENDSEC");
  f.group(0, "EOF");
  os.write(out.data(), static_cast<std::streamsize>(out.size()));
}
