// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The tiled sheets of a drawing larger than the paper: a map page, then one
// page a sheet, each sheet showing its window of the drawing at true size 10
// mm in from its left and bottom edges, with its alignment marks, label and
// rulers in blue, in PostScript or in PDF.
//
// Both forms are painted by the same code through a small painter with one
// implementation a form; every length the painter sees is in millimetres.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/forms.h"
#include "drawing/pdf_writer.h"
#include "drawing/tiling.h"
#include "drawing/vector_text.h"

namespace {

/// The marks' colour: a clear blue, apart from the black template lines and
/// still visible when printed in grey.
constexpr double kMarkRGB[3] = {0.0, 0.3, 0.9};
/// The marks' line width, mm: thinner than the template's cut lines.
constexpr double kMarkWidthMM = 0.2;
/// The sheet label's and the ruler caption's font sizes, points.
constexpr double kSheetLabelPt = 11.0;
constexpr double kRulerCaptionPt = 7.0;
/// The map's title line, its size, and the room kept for it, mm.
constexpr double kMapTitlePt = 11.0;
constexpr double kMapTitleRoomMM = 12.0;
/// The size of the "r,c" names of the windows on the map, mm as printed.
constexpr double kMapNameMM = 3.5;
/// The gap between the pages of a two-page template on the map, drawing mm.
constexpr double kMapPageGapMM = 20.0;

/// Draws in millimetres, y up from the lower left corner of the page.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void begin_page(const std::string& comment) = 0;
  virtual void end_page() = 0;
  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void place(const Placement& p) = 0;
  virtual void clip(const Window& w) = 0;
  virtual void colour(const double rgb[3]) = 0;
  virtual void width(double mm) = 0;
  /// Dashes `on` mm long with gaps as long; 0 for a solid line.
  virtual void dash(double on) = 0;
  virtual void polyline(const std::vector<Point>& points, bool closed) = 0;
  virtual void arc(const Arc& a) = 0;
  virtual void text(double x, double y, double size_mm,
                    const std::string& s) = 0;
};

/// A string in parentheses: PostScript escapes strings as PDF does
/// (parentheses and backslashes, octal for anything but printable ASCII).
std::string paren_string(const std::string& text) {
  return "(" + pdf_string(text) + ")";
}

std::string num(double v) { return vector_number(v); }

/// PostScript: every page sets its page size, then takes back the printer
/// correction the file's head set up (setpagedevice resets the graphics
/// state, and with it the correction).
class PsPainter : public Painter {
 public:
  PsPainter(std::ostream& os, const Paper& paper) : os_(os) {
    page_size_ = "<< /PageSize [" + num(paper.width_mm * kPointsPerMM) + " " +
                 num(paper.height_mm * kPointsPerMM) + "] >> setpagedevice\n";
    os_ << "%! PostScript \n"
        << "% The drawing tiled over sheets of " << num(paper.width_mm)
        << " by " << num(paper.height_mm) << " mm (paper " << paper.name
        << "): page 1 is a map of the sheets.\n"
        << "% Print at 100 %, trim each sheet along one of the thin lines "
           "where\n"
        << "% its neighbour begins, lay the crosses over each other and "
           "tape.\n"
        << page_size_;
    write_printer_correction(os_);
    os_ << "/sheetmatrix matrix currentmatrix def\n"
        << "/Helvetica-Bold findfont /sheetfont exch def\n";
  }
  void begin_page(const std::string& comment) override {
    os_ << comment << "\n"
        << page_size_ << "sheetmatrix setmatrix\n"
        << "2.834646 2.834646 scale 1 setlinejoin\n";
  }
  void end_page() override { os_ << "showpage\n"; }
  void save() override { os_ << "gsave\n"; }
  void restore() override { os_ << "grestore\n"; }
  void place(const Placement& p) override {
    os_ << num(p.dx) << " " << num(p.dy) << " translate " << num(p.scale)
        << " dup scale\n";
  }
  void clip(const Window& w) override {
    os_ << num(w.x0) << " " << num(w.y0) << " " << num(w.x1 - w.x0) << " "
        << num(w.y1 - w.y0) << " rectclip\n";
  }
  void colour(const double rgb[3]) override {
    os_ << num(rgb[0]) << " " << num(rgb[1]) << " " << num(rgb[2])
        << " setrgbcolor\n";
  }
  void width(double mm) override { os_ << num(mm) << " setlinewidth\n"; }
  void dash(double on) override {
    if (on > 0)
      os_ << "[" << num(on) << " " << num(on) << "] 0 setdash\n";
    else
      os_ << "[] 0 setdash\n";
  }
  void polyline(const std::vector<Point>& pts, bool closed) override {
    if (pts.size() < 2) return;
    os_ << "newpath " << num(pts[0].x()) << " " << num(pts[0].y())
        << " moveto\n";
    for (std::size_t i = 1; i < pts.size(); ++i)
      os_ << num(pts[i].x()) << " " << num(pts[i].y()) << " lineto\n";
    os_ << (closed ? "closepath stroke\n" : "stroke\n");
  }
  void arc(const Arc& a) override {
    os_ << "newpath " << num(a.centre.x()) << " " << num(a.centre.y()) << " "
        << num(a.radius) << " " << num(a.start_deg) << " " << num(a.end_deg)
        << " arc stroke\n";
  }
  void text(double x, double y, double size_mm,
            const std::string& s) override {
    os_ << "sheetfont " << num(size_mm) << " scalefont setfont " << num(x)
        << " " << num(y) << " moveto " << paren_string(s) << " show\n";
  }

 private:
  std::ostream& os_;
  std::string page_size_;
};

/// PDF 1.4: each page's content is gathered, then the file is written by the
/// PDF writer of the templates.
class PdfPainter : public Painter {
 public:
  PdfPainter(std::ostream& os, const Paper& paper) : os_(os), paper_(paper) {}
  void begin_page(const std::string& comment) override {
    content_.str("");
    content_ << comment << "\n"
             << num(kPointsPerMM) << " 0 0 " << num(kPointsPerMM)
             << " 0 0 cm 1 j\n";
  }
  void end_page() override {
    pages_.push_back({paper_.width_mm, paper_.height_mm, content_.str()});
  }
  void save() override { content_ << "q\n"; }
  void restore() override { content_ << "Q\n"; }
  void place(const Placement& p) override {
    content_ << num(p.scale) << " 0 0 " << num(p.scale) << " " << num(p.dx)
             << " " << num(p.dy) << " cm\n";
  }
  void clip(const Window& w) override {
    content_ << num(w.x0) << " " << num(w.y0) << " " << num(w.x1 - w.x0)
             << " " << num(w.y1 - w.y0) << " re W n\n";
  }
  void colour(const double rgb[3]) override {
    const std::string c =
        num(rgb[0]) + " " + num(rgb[1]) + " " + num(rgb[2]);
    content_ << c << " RG " << c << " rg\n";
  }
  void width(double mm) override { content_ << num(mm) << " w\n"; }
  void dash(double on) override {
    if (on > 0)
      content_ << "[" << num(on) << " " << num(on) << "] 0 d\n";
    else
      content_ << "[] 0 d\n";
  }
  void polyline(const std::vector<Point>& pts, bool closed) override {
    if (pts.size() < 2) return;
    content_ << num(pts[0].x()) << " " << num(pts[0].y()) << " m\n";
    for (std::size_t i = 1; i < pts.size(); ++i)
      content_ << num(pts[i].x()) << " " << num(pts[i].y()) << " l\n";
    content_ << (closed ? "s\n" : "S\n");
  }
  void arc(const Arc& a) override {
    // As the templates' PDF draws it.
    const std::vector<Point> p = bezier_arc(a);
    content_ << num(p[0].x()) << " " << num(p[0].y()) << " m\n";
    for (std::size_t i = 1; i + 2 < p.size(); i += 3)
      content_ << num(p[i].x()) << " " << num(p[i].y()) << " "
               << num(p[i + 1].x()) << " " << num(p[i + 1].y()) << " "
               << num(p[i + 2].x()) << " " << num(p[i + 2].y()) << " c\n";
    content_ << "S\n";
  }
  void text(double x, double y, double size_mm,
            const std::string& s) override {
    content_ << "BT /F1 " << num(size_mm) << " Tf " << num(x) << " " << num(y)
             << " Td " << paren_string(s) << " Tj ET\n";
  }

  /// Writes the whole file.
  void finish() { write_pdf_pages(os_, pages_); }

 private:
  std::ostream& os_;
  Paper paper_;
  std::ostringstream content_;
  std::vector<PdfPage> pages_;
};

double pt_to_mm(double pt) { return pt / kPointsPerMM; }

/// A label's estimated box: its width from the font, a quarter of its size
/// below the base line and its size above.
Box label_box(const Label& l) {
  const double size = pt_to_mm(l.size_pt);
  return {l.at.x(), l.at.x() + label_width_mm(l), l.at.y() - 0.25 * size,
          l.at.y() + size};
}

/// What a page draws, labels counted with their estimated width, padded by a
/// millimetre so that no line is cut at a window's edge.
Window page_extent(const Page& p) {
  Box b = drawn_box(p);
  for (const Label& l : p.labels) {
    const Box lb = label_box(l);
    b.xmin = std::min(b.xmin, lb.xmin);
    b.xmax = std::max(b.xmax, lb.xmax);
    b.ymin = std::min(b.ymin, lb.ymin);
    b.ymax = std::max(b.ymax, lb.ymax);
  }
  if (b.empty()) return {0, -1, 0, -1};
  return {b.xmin - 1.0, b.xmax + 1.0, b.ymin - 1.0, b.ymax + 1.0};
}

bool holds_ink(const Page& p, const Window& win) {
  const double half = kLineWidthMM / 2;
  const Window w{win.x0 - half, win.x1 + half, win.y0 - half, win.y1 + half};
  for (const Polyline& l : p.lines) {
    const std::size_t n = l.points.size();
    for (std::size_t i = 0; i + 1 < n + (l.closed ? 1 : 0); ++i) {
      const Point& a = l.points[i];
      const Point& b = l.points[(i + 1) % n];
      if (segment_meets(w, a.x(), a.y(), b.x(), b.y())) return true;
    }
  }
  for (const Arc& a : p.arcs)
    if (arc_meets(w, a.centre.x(), a.centre.y(), a.radius, a.start_deg,
                  a.end_deg))
      return true;
  for (const Label& l : p.labels) {
    const Box lb = label_box(l);
    if (lb.xmin <= w.x1 && lb.xmax >= w.x0 && lb.ymin <= w.y1 && lb.ymax >= w.y0)
      return true;
  }
  return false;
}

std::vector<SheetGrid> grids(const Drawing& d, const Paper& paper) {
  std::vector<SheetGrid> all;
  for (const Page& p : d.pages) {
    const Window e = page_extent(p);
    if (e.x1 < e.x0) {
      all.push_back(SheetGrid{});
      continue;
    }
    all.push_back(sheet_grid(e, paper.width_mm, paper.height_mm,
                             [&p](const Window& w) { return holds_ink(p, w); }));
  }
  return all;
}

/// The runs of `l`'s segments that meet window `w`, each as a polyline of
/// its own: a sheet of a long dish curve carries only its own part of it.
void paint_within(Painter& out, const Polyline& l, const Window& w) {
  const std::size_t n = l.points.size();
  const std::size_t segments = n < 2 ? 0 : (l.closed ? n : n - 1);
  std::vector<Point> run;
  for (std::size_t i = 0; i < segments; ++i) {
    const Point& a = l.points[i];
    const Point& b = l.points[(i + 1) % n];
    if (segment_meets(w, a.x(), a.y(), b.x(), b.y())) {
      if (run.empty()) run.push_back(a);
      run.push_back(b);
    } else if (!run.empty()) {
      out.polyline(run, false);
      run.clear();
    }
  }
  if (!run.empty()) out.polyline(run, false);
}

/// The template lines and labels of a page, black, in page mm. With a
/// `window`, cut lines are drawn only where they meet it (fold lines stay
/// whole, so that their dashes fall where the template has them).
void paint_page(Painter& out, const Page& p, double width,
                const Window* window = nullptr) {
  static const double kBlack[3] = {0, 0, 0};
  out.colour(kBlack);
  out.width(width);
  for (LineKind kind : {LineKind::Cut, LineKind::Fold}) {
    out.dash(kind == LineKind::Fold ? kFoldDashMM : 0.0);
    for (const Polyline& l : p.lines)
      if (l.kind != kind) continue;
      else if (window && kind == LineKind::Cut) paint_within(out, l, *window);
      else out.polyline(l.points, l.closed);
    for (const Arc& a : p.arcs)
      if (a.kind == kind && a.radius > 0) out.arc(a);
  }
  out.dash(0.0);
  for (const Label& l : p.labels)
    out.text(l.at.x(), l.at.y(), pt_to_mm(l.size_pt), l.text);
}

/// The extent of every window of a grid, kept or not.
Window grid_extent(const SheetGrid& g) {
  Window e{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
  for (const Sheet& s : g.sheets) {
    e.x0 = std::min(e.x0, s.window.x0);
    e.x1 = std::max(e.x1, s.window.x1);
    e.y0 = std::min(e.y0, s.window.y0);
    e.y1 = std::max(e.y1, s.window.y1);
  }
  return e;
}

int total_sheets(const std::vector<SheetGrid>& gs) {
  int n = 0;
  for (const SheetGrid& g : gs) n += static_cast<int>(g.sheets.size());
  return n;
}

void paint_map(Painter& out, const Drawing& d, const std::vector<SheetGrid>& gs,
               const Paper& paper) {
  // The pages side by side in map space, each shifted by `shift[i]`.
  std::vector<double> shift(gs.size(), 0.0);
  Window all{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
  double next = 0.0;
  for (std::size_t i = 0; i < gs.size(); ++i) {
    if (gs[i].sheets.empty()) continue;
    const Window e = grid_extent(gs[i]);
    shift[i] = all.x1 < all.x0 ? 0.0 : next - e.x0;
    all.x0 = std::min(all.x0, e.x0 + shift[i]);
    all.x1 = std::max(all.x1, e.x1 + shift[i]);
    all.y0 = std::min(all.y0, e.y0);
    all.y1 = std::max(all.y1, e.y1);
    next = all.x1 + kMapPageGapMM;
  }
  const int n = total_sheets(gs);
  out.begin_page("% map of the " + std::to_string(n) + " sheets");
  out.text(kSheetMarginMM, paper.height_mm - kSheetMarginMM - pt_to_mm(kMapTitlePt),
           pt_to_mm(kMapTitlePt),
           "Map of the " + std::to_string(n) + (n == 1 ? " sheet" : " sheets") +
               " (" + num(paper.width_mm) + " by " + num(paper.height_mm) +
               " mm), each printed at true size");
  const Placement map = map_placement(all, paper.width_mm, paper.height_mm,
                                      kMapTitleRoomMM);
  for (std::size_t i = 0; i < gs.size(); ++i) {
    if (gs[i].sheets.empty()) continue;
    out.save();
    out.place({map.scale, map.dx + map.scale * shift[i], map.dy});
    paint_page(out, d.pages[i], kLineWidthMM / map.scale);
    out.colour(kMarkRGB);
    out.width(kMarkWidthMM / map.scale);
    const double name = kMapNameMM / map.scale;
    for (const Sheet& s : gs[i].sheets) {
      const Window& w = s.window;
      out.polyline({Point(w.x0, w.y0), Point(w.x1, w.y0), Point(w.x1, w.y1),
                    Point(w.x0, w.y1)},
                   true);
      const std::string rc =
          std::to_string(s.row) + "," + std::to_string(s.column);
      out.text((w.x0 + w.x1) / 2 - 0.3 * name * rc.size(),
               (w.y0 + w.y1) / 2 - 0.35 * name, name, rc);
    }
    if (gs.size() > 1) {
      const Window e = grid_extent(gs[i]);
      out.text(e.x0, e.y0 - 1.3 * name, name, "page " + std::to_string(i + 1));
    }
    out.restore();
  }
  out.end_page();
}

void paint_sheet(Painter& out, const Drawing& d, const SheetGrid& g,
                 const Sheet& s, int page) {
  out.begin_page(sheet_comment(g, s, page));
  const double m = kSheetMarginMM;
  // The marks first, so that the template's lines stay whole over them.
  out.colour(kMarkRGB);
  out.width(kMarkWidthMM);
  for (const Mark& k : sheet_marks(g, s))
    out.polyline({Point(k.x0, k.y0), Point(k.x1, k.y1)}, false);
  std::string label = sheet_label(g, s);
  if (d.pages.size() > 1) label = "page " + std::to_string(page) + ", " + label;
  out.text(kRulerStartMM, m + g.window_height - kSheetOverlapMM - 6.0,
           pt_to_mm(kSheetLabelPt), label);
  out.text(kRulerStartMM + kRulerMM + 2.0, kRulerOffsetMM,
           pt_to_mm(kRulerCaptionPt), "100 mm");
  out.save();
  out.clip({m, m + g.window_width, m, m + g.window_height});
  out.place(sheet_placement(s));
  // A line reaching into the window by less than its half width still
  // shows there.
  const double reach = kLineWidthMM;
  const Window near{s.window.x0 - reach, s.window.x1 + reach,
                    s.window.y0 - reach, s.window.y1 + reach};
  paint_page(out, d.pages[page - 1], kLineWidthMM, &near);
  out.restore();
  out.end_page();
}

void paint(Painter& out, const Drawing& d, const std::vector<SheetGrid>& gs,
           const Paper& paper) {
  paint_map(out, d, gs, paper);
  for (std::size_t i = 0; i < gs.size(); ++i)
    for (const Sheet& s : gs[i].sheets)
      paint_sheet(out, d, gs[i], s, static_cast<int>(i + 1));
}

}  // namespace

int sheet_count(const Drawing& d, const Paper& paper) {
  return total_sheets(grids(d, paper));
}

void write_sheets(std::ostream& os, const Drawing& d, Form form,
                  const Paper& paper) {
  const std::vector<SheetGrid> gs = grids(d, paper);
  if (total_sheets(gs) == 0) return;
  if (form == Form::Pdf) {
    PdfPainter pdf(os, paper);
    paint(pdf, d, gs, paper);
    pdf.finish();
  } else {
    PsPainter ps(os, paper);
    paint(ps, d, gs, paper);
  }
}

std::string sheets_notice(const std::string& name, int sheets) {
  return "The whole drawing is also in " + name + ", tiled over " +
         std::to_string(sheets) + (sheets == 1 ? " sheet" : " sheets") +
         " to trim and tape together.";
}
