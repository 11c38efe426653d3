// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The forms a template is written in, chosen by the ending of the file name
// the user types, and the writers of each form. Every writer takes the same
// drawing (drawing/drawing.h) and writes to a stream; the template driver
// (postscript/template_file.h) opens, closes and checks the files.
#pragma once

#include <iosfwd>
#include <string>

#include "drawing/design_notes.h"
#include "drawing/drawing.h"
#include "drawing/paper.h"

enum class Form { PostScript, Pdf, Svg, Dxf };

/// Whether `name` ends in `ending` (lower case), in any case.
bool ends_with_any_case(const std::string& name, const char* ending);

/// The four lines whose "1.0 1.0 scale " the user edits to make a printer
/// draw true to size: every template and the tiled sheets carry them.
void write_printer_correction(std::ostream& os);

/// The form of a file name: ".pdf", ".svg" or ".dxf" at its end, in any
/// case; PostScript for every other name (the form of every template before
/// the other writers came).
Form form_of_name(const std::string& name);

/// The name of the tiled sheets' file: "-sheets" before the typed name's
/// ending ("horn24.ps" gives "horn24-sheets.ps"), or at its end when the
/// last part of the name has no ending ("horn" gives "horn-sheets").
std::string sheets_file_name(const std::string& typed);

/// The template file as it has always been written: the drawing's header,
/// each page's PostScript text and its showpage, and the trailer. Between
/// pages the showpage is "gsave showpage grestore", so that the printer
/// correction at the top of the file acts on every page, not on the first
/// alone.
void write_postscript(std::ostream& os, const Drawing& d);

/// A PDF 1.4 file of the drawing, written by the program itself: one PDF
/// page per drawing page, each the size of `paper`, with the drawing at true
/// size in the page coordinates of the PostScript page (x from the left,
/// y up from the bottom edge); cut lines solid, fold lines dashed, labels in
/// the standard Helvetica-Bold font. The design `notes` go into its
/// comments and document information (drawing/pdf_file.h).
void write_pdf(std::ostream& os, const Drawing& d, const Paper& paper,
               const DesignNotes& notes = DesignNotes());

/// An SVG 1.1 drawing of `d` at true size; its <title> is the notes' title
/// and its <desc> their comment block, line by line (XML-escaped), or a
/// line saying that it is a template when there are no notes.
void write_svg(std::ostream& os, const Drawing& d,
               const DesignNotes& notes = DesignNotes());

/// An AutoCAD R12 ASCII DXF of `d` in millimetres; the notes' comment
/// block opens the file as comments (group 999), one line each.
void write_dxf(std::ostream& os, const Drawing& d,
               const DesignNotes& notes = DesignNotes());

/// `d` in `form`, as a file of that form holds it (a PDF on the system
/// paper), with the design `notes` where the form has room for them (the
/// PostScript text holds them already).
void write_in_form(std::ostream& os, const Drawing& d, Form form,
                   const DesignNotes& notes = DesignNotes());

/// How many sheets of `paper` the tiled drawing takes (the map page not
/// counted); 0 when it is not tiled.
int sheet_count(const Drawing& d, const Paper& paper);

/// The tiled sheets of `d` on `paper`, in `form` (PostScript or PDF). The
/// file opens with comments (in the PDF also its document information):
/// kSheetsMark and the name of the template they belong to, the layout,
/// the way to trim and tape them (kTrimAndTape) and the design `notes`.
void write_sheets(std::ostream& os, const Drawing& d, Form form,
                  const Paper& paper, const std::string& template_name = "",
                  const DesignNotes& notes = DesignNotes());

/// Whether `head`, the first bytes of a file, is the head of a sheets file
/// this program wrote: one of its first four lines begins with kSheetsMark
/// (or with the mark of earlier versions, kEarlierSheetsMark).
bool is_sheets_heading(const std::string& head);
