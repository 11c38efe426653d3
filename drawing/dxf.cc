// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The DXF drawing of a template: AutoCAD R12 ASCII, the oldest form every
// CAD and CNC program still reads, in millimetres ($INSUNITS 4, metric
// $MEASUREMENT 1), with the coordinates of the SVG drawing: page 1 as on the
// PostScript page (y up from the bottom edge), page 2 20 mm right of page 1's
// drawn extent, labels included (page_shifts); every plate of a pair that
// the pages show once, as often as it is cut (cutter_bed).
//
// Three layers, each of its own colour, that a cutter's software assigns its
// operations by: CUT (red, continuous), FOLD (blue, the file's own DASHED
// line type, 10 points on and 10 off as the printed template has it) and
// TEXT (white on black, black on white). Straight edges are LINE entities,
// circular arcs ARC entities, and a curve traced by its points (the dish
// profile) one POLYLINE however many points it has, so a machine follows it
// in one pass. The header's $EXTMIN and $EXTMAX hold everything, the labels
// too, so a CAD program's first view shows the whole template.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/forms.h"
#include "drawing/measure.h"
#include "drawing/vector_text.h"

namespace {

/// Gathers the file in memory and writes it in one piece at the end.
class Dxf {
 public:
  explicit Dxf(std::ostream& os) : os_(os) {}
  ~Dxf() { os_.write(out_.data(), static_cast<std::streamsize>(out_.size())); }
  /// One group: the code right-aligned in three columns, the value below.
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
  void group(int c, const std::string& value) { group(c, value.c_str()); }
  void group(int c, double value) {
    code(c);
    append_vector_number(out_, value);
    out_ += '\n';
  }
  void group(int c, int value) { group(c, std::to_string(value)); }
  void point(int c, double x, double y) {
    group(c, x);
    group(c + 10, y);
    group(c + 20, 0.0);
  }

 private:
  std::ostream& os_;
  std::string out_;
};

const char* layer_of(LineKind k) { return k == LineKind::Cut ? "CUT" : "FOLD"; }

void line(Dxf& f, LineKind k, double x0, double y0, double x1, double y1) {
  f.group(0, "LINE");
  f.group(8, layer_of(k));
  f.point(10, x0, y0);
  f.point(11, x1, y1);
}

void polyline(Dxf& f, const Polyline& l, double dx) {
  if (l.traced) {
    f.group(0, "POLYLINE");
    f.group(8, layer_of(l.kind));
    f.group(66, 1);
    f.point(10, 0.0, 0.0);
    f.group(70, l.closed ? 1 : 0);
    for (std::size_t i = 0; i < l.points.size(); ++i) {
      const Point& p = l.points[i];
      // A point that repeats the one before adds a segment of no length.
      if (i > 0 && p.x() == l.points[i - 1].x() && p.y() == l.points[i - 1].y())
        continue;
      f.group(0, "VERTEX");
      f.group(8, layer_of(l.kind));
      f.point(10, p.x() + dx, p.y());
    }
    f.group(0, "SEQEND");
    f.group(8, layer_of(l.kind));
    return;
  }
  for (std::size_t i = 0; i + 1 < l.points.size(); ++i)
    line(f, l.kind, l.points[i].x() + dx, l.points[i].y(),
         l.points[i + 1].x() + dx, l.points[i + 1].y());
  if (l.closed && l.points.size() > 2)
    line(f, l.kind, l.points.back().x() + dx, l.points.back().y(),
         l.points.front().x() + dx, l.points.front().y());
}

void arc(Dxf& f, const Arc& a, double dx) {
  const bool full = a.end_deg - a.start_deg >= 359.999;
  f.group(0, full ? "CIRCLE" : "ARC");
  f.group(8, layer_of(a.kind));
  f.point(10, a.centre.x() + dx, a.centre.y());
  f.group(40, a.radius);
  if (full) return;
  // DXF arcs run counter-clockwise from 50 to 51, as the drawing's do; the
  // angles are given within a turn.
  double start = std::fmod(a.start_deg, 360.0);
  if (start < 0) start += 360.0;
  double end = start + (a.end_deg - a.start_deg);
  if (end >= 360.0) end -= 360.0;
  f.group(50, start);
  f.group(51, end);
}

void header(Dxf& f, const Box& b) {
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

void linetype(Dxf& f, const char* name, const char* description, int dashes,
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

void layer(Dxf& f, const char* name, int colour, const char* type) {
  f.group(0, "LAYER");
  f.group(2, name);
  f.group(70, 0);
  f.group(62, colour);
  f.group(6, type);
}

void tables(Dxf& f) {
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

/// DXF text is one line of printable characters: line ends and other
/// control characters become blanks.
std::string dxf_text(const std::string& text) {
  std::string out = text;
  for (char& ch : out)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
  return out;
}

/// DXF text height is the height of a capital: 0.72 of Helvetica's font
/// size.
double text_height_mm(const Label& l) { return 0.72 * mm_of_points(l.size_pt); }

/// What a label may cover in a CAD program, mm. The program draws TEXT in
/// its own font (the STANDARD style names txt, which few have), so the box
/// holds both Helvetica-Bold, as the other forms draw the label, and a
/// monospaced font whose every character is as wide as a capital is tall,
/// with descenders a third of that (wider than Helvetica-Bold for all but
/// the widest capitals).
Box label_box(const Label& l) {
  Box b = label_extent(l);
  const double h = text_height_mm(l);
  std::size_t characters = 0;  // UTF-8: continuation bytes are no character
  for (char ch : l.text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++characters;
  if (characters > 0)
    b.unite(Box{l.at.x(), l.at.x() + static_cast<double>(characters) * h,
                l.at.y() - h / 3.0, l.at.y() + h});
  return b;
}

/// The extent of the whole file for its header, labels included: the
/// lines and arcs with their width, and each label's label_box.
Box file_extent(const Drawing& d) {
  Box all = drawing_box(d, false);
  const std::vector<double> shift = page_shifts(d);
  for (std::size_t i = 0; i < d.pages.size(); ++i)
    for (const Label& l : d.pages[i].labels)
      all.unite(label_box(l).moved(shift[i], 0.0));
  return all;
}

}  // namespace

void write_dxf(std::ostream& os, const Drawing& drawing,
               const DesignNotes& notes) {
  // A cutter's bed holds every piece of the item.
  const Drawing d = cutter_bed(drawing);
  Dxf f(os);
  // The design, as the PostScript template's comments give it.
  for (const std::string& line : notes.comments) f.group(999, dxf_text(line));
  header(f, file_extent(d));
  tables(f);
  f.group(0, "SECTION");
  f.group(2, "ENTITIES");
  const std::vector<double> shift = page_shifts(d);
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    const double dx = shift[i];
    const Page& p = d.pages[i];
    for (const Polyline& l : p.lines)
      if (l.points.size() >= 2) polyline(f, l, dx);
    for (const Arc& a : p.arcs)
      if (a.radius > 0) arc(f, a, dx);
    for (const Label& l : p.labels) {
      f.group(0, "TEXT");
      f.group(8, "TEXT");
      f.point(10, l.at.x() + dx, l.at.y());
      f.group(40, text_height_mm(l));
      f.group(1, dxf_text(l.text));
    }
  }
  f.group(0, "ENDSEC");
  f.group(0, "EOF");
}
