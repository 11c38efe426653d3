// What every PostScript template file shares: the dialogue that names it, the
// skeleton lines (unit procedures, printer correction, description comment,
// page origin, label font) and the check that the drawing fits the page.
//
// Files are written in one pass with "\n" line ends. Numbers go out in the
// stream's %g format; a new file stream starts at precision 6.
#pragma once

#include <fstream>
#include <iosfwd>
#include <string>

#include "postscript/point.h"

class Console;

/// The two prompts of a template's naming dialogue.
struct TemplateKind {
  const char* description_prompt;
  const char* file_prompt;
};

extern const TemplateKind kDishTemplate;     ///< dish profile
extern const TemplateKind kHornTemplate;     ///< rectangular horn
extern const TemplateKind kConicalTemplate;  ///< conical horn flat pattern

/// Naming and opening: discards the rest of the answer to the template
/// question, asks the description line and the file name, and opens the file
/// for writing (created or emptied). A file that cannot be opened, or a name
/// longer than 1023 characters, writes "Cannot open output file for output"
/// (no line end) to the error stream and returns false; `outfil` then stays
/// closed and whatever the caller writes to it is discarded, so the caller
/// carries on with its console output as usual.
bool open_template(Console& con, const TemplateKind& kind,
                   std::string& descriptor, std::ofstream& outfil);

/// "/mm { 2.834646 mul } def" and "/in { 72 mul } def", in the horn's order
/// (mm first) or the dish's (in first).
void write_unit_procs(std::ostream& os, bool mm_first);

/// The four lines whose "1.0 1.0 scale " the user edits to make a printer
/// draw true to size.
void write_printer_correction(std::ostream& os);

/// "%", the description, "%": the user's own line in the comment block. A
/// carriage return would end the comment early in PostScript and let the
/// rest of the line run as code, so it is written as a blank.
void write_description(std::ostream& os, const std::string& descriptor);

/// "x mm y mm translate": moves the page origin to `offset` (mm).
void write_origin(std::ostream& os, const Point& offset);

/// The label font: Helvetica Bold, 14 points.
void write_label_font(std::ostream& os);

/// PostScript text in parentheses must keep them balanced (and backslashes
/// escaped) or the file breaks: returns `text` escaped for "( ... ) show".
std::string ps_string(const std::string& text);

/// The largest sheet that both A4 and US Letter hold, mm.
constexpr double kSheetWidthMM = 210.0;
constexpr double kSheetHeightMM = 279.4;

/// The drawn extent of one page, mm from the page's lower left corner.
struct PageExtent {
  double xmin, xmax, ymin, ymax;
};

/// Empty when `e` lies on the sheet; otherwise one line (no line end) that
/// says the drawing runs off the sheet, by how many millimetres, on which
/// sides. `advice` is appended as a further sentence when not empty.
std::string off_sheet_warning(const PageExtent& e,
                              const std::string& advice = "");
