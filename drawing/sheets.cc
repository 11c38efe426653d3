// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The tiled sheets of a drawing larger than the paper: a map page, then one
// page a sheet, each sheet showing its window of the drawing at true size 10
// mm in from its left and bottom edges, with its alignment marks, label and
// rulers in blue, in PostScript or in PDF.
//
// Both forms are painted by the same code through the printed forms'
// painters (drawing/painter.h); every length a painter sees is in
// millimetres.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "console/text_field.h"
#include "drawing/forms.h"
#include "drawing/label_font.h"
#include "drawing/page_fit.h"
#include "drawing/painter_pdf.h"
#include "drawing/painter_postscript.h"
#include "drawing/pdf_file.h"
#include "drawing/tiling.h"
#include "drawing/vector_text.h"

namespace {

/// The marks' colour: a clear blue, apart from the black template lines and
/// still visible when printed in grey.
constexpr double kMarkRGB[3] = {0.0, 0.3, 0.9};
/// The marks' line width, mm: thinner than the template's cut lines.
constexpr double kMarkWidthMM = 0.2;
/// The sheet label's, the trimming method's and the ruler caption's font
/// sizes, points, and the method's line spacing, mm.
constexpr double kSheetLabelPt = 11.0;
constexpr double kMethodPt = 7.0;
constexpr double kMethodLineMM = 3.2;
/// The narrowest room beside the label the method is set in, mm.
constexpr double kMethodRoomMM = 60.0;
constexpr double kRulerCaptionPt = 7.0;
/// The map's title line, its size, and the room kept for it, mm.
constexpr double kMapTitlePt = 11.0;
constexpr double kMapTitleRoomMM = 12.0;
/// The size of the "r,c" names of the windows on the map, mm as printed.
constexpr double kMapNameMM = 3.5;
/// The gap between the pages of a two-page template on the map, drawing mm.
constexpr double kMapPageGapMM = 20.0;

std::string num(double v) { return vector_number(v); }

/// `text` broken at blanks into lines that `fits` accepts (a single word
/// it refuses stands alone on its line).
template <class Fits>
std::vector<std::string> wrapped(const std::string& text, Fits fits) {
  std::vector<std::string> lines;
  std::string line, word;
  std::size_t i = 0;
  while (i <= text.size()) {
    const std::size_t blank = std::min(text.find(' ', i), text.size());
    word = text.substr(i, blank - i);
    i = blank + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (line.empty() || fits(longer)) {
      line = longer;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

/// The comment lines that open a sheets file: whose sheets they are, how
/// they are laid out, how to put them together, and the template's design.
std::vector<std::string> heading(const std::string& template_name,
                                 const DesignNotes& notes, const Paper& paper,
                                 int sheets) {
  std::vector<std::string> lines;
  // A file name may hold any byte but the slash; a line end in it would end
  // the comment line, so control characters are written as blanks here.
  lines.push_back(std::string(kSheetsMark) +
                  (template_name.empty()
                       ? ""
                       : " for the template " +
                             blanks_for_controls(template_name)) +
                  ".");
  lines.push_back("% The drawing tiled over " + std::to_string(sheets) +
                  (sheets == 1 ? " sheet" : " sheets") + " of " +
                  num(paper.width_mm) + " by " + num(paper.height_mm) +
                  " mm (paper " + paper.name +
                  "): page 1 is a map of the sheets.");
  for (const std::string& l :
       wrapped(kTrimAndTape, [](const std::string& t) { return t.size() <= 72; }))
    lines.push_back("% " + l);
  for (const std::string& c : notes.comments) lines.push_back(c);
  return lines;
}

double pt_to_mm(double pt) { return pt / kPointsPerMM; }

/// What a page draws, labels included, as the fit on the paper measures it
/// (page_extent), padded by a millimetre so that no line is cut at a
/// window's edge.
Window padded_page_extent(const Page& p) {
  const Box b = page_extent(p);
  if (b.empty()) return {0, -1, 0, -1};
  return b.grown(1.0);
}

bool holds_ink(const Page& p, const Window& win) {
  const double half = kLineWidthMM / 2;
  const Window w{win.xmin - half, win.xmax + half, win.ymin - half, win.ymax + half};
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
    const Box lb = label_extent(l);
    if (lb.xmin <= w.xmax && lb.xmax >= w.xmin && lb.ymin <= w.ymax && lb.ymax >= w.ymin)
      return true;
  }
  return false;
}

std::vector<SheetGrid> grids(const Drawing& d, const Paper& paper) {
  std::vector<SheetGrid> all;
  for (const Page& p : d.pages) {
    const Window e = padded_page_extent(p);
    if (e.xmax < e.xmin) {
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
void paint_within(PrintPainter& out, const Polyline& l, const Window& w) {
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
      out.polyline(run, false, false);
      run.clear();
    }
  }
  if (!run.empty()) out.polyline(run, false, false);
}

/// The template lines and labels of a page, black, in page mm. With a
/// `window`, cut lines are drawn only where they meet it (fold lines stay
/// whole, so that their dashes fall where the template has them).
void paint_template_lines(PrintPainter& out, const Page& p, double width,
                const Window* window = nullptr) {
  static const double kBlack[3] = {0, 0, 0};
  out.colour(kBlack);
  out.width(width);
  for (LineKind kind : {LineKind::Cut, LineKind::Fold}) {
    out.role(kind);
    for (const Polyline& l : p.lines)
      if (l.kind != kind) continue;
      else if (window && kind == LineKind::Cut) paint_within(out, l, *window);
      else out.polyline(l.points, l.closed, false);
    for (const Arc& a : p.arcs)
      if (a.kind == kind && a.radius > 0) out.arc(a);
  }
  out.role(LineKind::Cut);
  for (const Label& l : p.labels)
    out.text(l.at.x(), l.at.y(), pt_to_mm(l.size_pt), l.text);
}

/// The extent of every window of a grid, kept or not.
Window grid_extent(const SheetGrid& g) {
  Window e;
  for (const Sheet& s : g.sheets) e.unite(s.window);
  return e;
}

int total_sheets(const std::vector<SheetGrid>& gs) {
  int n = 0;
  for (const SheetGrid& g : gs) n += static_cast<int>(g.sheets.size());
  return n;
}

void paint_map(PrintPainter& out, const Drawing& d, const std::vector<SheetGrid>& gs,
               const Paper& paper) {
  // The pages side by side in map space, each shifted by `shift[i]`.
  std::vector<double> shift(gs.size(), 0.0);
  Window all;
  double next = 0.0;
  for (std::size_t i = 0; i < gs.size(); ++i) {
    if (gs[i].sheets.empty()) continue;
    const Window e = grid_extent(gs[i]);
    shift[i] = all.xmax < all.xmin ? 0.0 : next - e.xmin;
    all.unite(e.moved(shift[i], 0.0));
    next = all.xmax + kMapPageGapMM;
  }
  const int n = total_sheets(gs);
  out.begin_page({"% map of the " + std::to_string(n) + " sheets"});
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
    paint_template_lines(out, d.pages[i], kLineWidthMM / map.scale);
    out.colour(kMarkRGB);
    out.width(kMarkWidthMM / map.scale);
    const double name = kMapNameMM / map.scale;
    for (const Sheet& s : gs[i].sheets) {
      const Window& w = s.window;
      out.polyline({Point(w.xmin, w.ymin), Point(w.xmax, w.ymin), Point(w.xmax, w.ymax),
                    Point(w.xmin, w.ymax)},
                   true, false);
      const std::string rc =
          std::to_string(s.row) + "," + std::to_string(s.column);
      out.text((w.xmin + w.xmax) / 2 - 0.3 * name * rc.size(),
               (w.ymin + w.ymax) / 2 - 0.35 * name, name, rc);
    }
    if (gs.size() > 1) {
      const Window e = grid_extent(gs[i]);
      out.text(e.xmin, e.ymin - 1.3 * name, name, "page " + std::to_string(i + 1));
    }
    out.restore();
  }
  out.end_page();
}

void paint_sheet(PrintPainter& out, const Drawing& d, const SheetGrid& g,
                 const Sheet& s, int page) {
  out.begin_page({sheet_comment(g, s, page)});
  const double m = kSheetMarginMM;
  // The marks first, so that the template's lines stay whole over them.
  out.colour(kMarkRGB);
  out.width(kMarkWidthMM);
  for (const Mark& k : sheet_marks(g, s))
    out.polyline({Point(k.x0, k.y0), Point(k.x1, k.y1)}, false, false);
  std::string label = sheet_label(g, s);
  if (d.pages.size() > 1) label = "page " + std::to_string(page) + ", " + label;
  const double label_y = m + g.window_height - kSheetOverlapMM - 6.0;
  out.text(kRulerStartMM, label_y, pt_to_mm(kSheetLabelPt), label);
  if (s.left || s.right || s.above || s.below) {
    // How to put the sheets together, beside the label (below it when the
    // paper is too narrow), clear of the strips a neighbour covers.
    const double end = m + g.window_width - kSheetOverlapMM;
    double x = kRulerStartMM + label_width_mm(Label{Point(), label, kSheetLabelPt}) + 4.0;
    double y = label_y + kMethodLineMM;
    if (end - x < kMethodRoomMM) {
      x = kRulerStartMM;
      y = label_y - 4.5;
    }
    const double room = end - x;
    const std::vector<std::string> method =
        wrapped(kTrimAndTape, [room](const std::string& t) {
          return label_width_mm(Label{Point(), t, kMethodPt}) <= room;
        });
    for (std::size_t i = 0; i < method.size(); ++i)
      out.text(x, y - kMethodLineMM * i, pt_to_mm(kMethodPt), method[i]);
  }
  out.text(kRulerStartMM + kRulerMM + 2.0, kRulerOffsetMM,
           pt_to_mm(kRulerCaptionPt), "100 mm");
  out.save();
  out.clip({m, m + g.window_width, m, m + g.window_height});
  out.place(sheet_placement(s));
  // A line reaching into the window by less than its half width still
  // shows there.
  const double reach = kLineWidthMM;
  const Window near{s.window.xmin - reach, s.window.xmax + reach,
                    s.window.ymin - reach, s.window.ymax + reach};
  paint_template_lines(out, d.pages[page - 1], kLineWidthMM, &near);
  out.restore();
  out.end_page();
}

void paint(PrintPainter& out, const Drawing& d, const std::vector<SheetGrid>& gs,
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
                  const Paper& paper, const std::string& template_name,
                  const DesignNotes& notes) {
  const std::vector<SheetGrid> gs = grids(d, paper);
  const int n = total_sheets(gs);
  if (n == 0) return;
  const std::vector<std::string> comments =
      heading(template_name, notes, paper, n);
  if (form == Form::Pdf) {
    PdfMeta meta = pdf_meta(notes);
    meta.comments = comments;
    meta.title = "Tiled sheets" + (notes.title.empty() ? std::string()
                                                       : ": " + notes.title);
    PdfPainter pdf(PdfPainter::Style::SheetPage, paper, meta);
    paint(pdf, d, gs, paper);
    pdf.finish(os);
  } else {
    PostScriptPainter ps(os, paper, comments);
    paint(ps, d, gs, paper);
  }
}

bool is_sheets_heading(const std::string& head) {
  std::size_t start = 0;
  for (int line = 0; line < 4 && start < head.size(); ++line) {
    const std::size_t end = std::min(head.find('\n', start), head.size());
    const std::string l = head.substr(start, end - start);
    if (l.rfind(kSheetsMark, 0) == 0 || l.rfind(kEarlierSheetsMark, 0) == 0)
      return true;
    start = end + 1;
  }
  return false;
}
