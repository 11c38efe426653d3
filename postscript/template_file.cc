#include "postscript/template_file.h"

#include <cstdio>
#include <ostream>
#include <sstream>
#include <vector>

#include "console/command.h"
#include "console/console.h"
#include "console/output_file.h"
#include "console/text_file.h"

const TemplateKind kDishTemplate = {
    " Dish description line: ",
    "File name for dish template (should be .PS ): "};
const TemplateKind kHornTemplate = {
    " Horn description line: ",
    "File name for horn template (should be .PS ): "};
const TemplateKind kConicalTemplate = {
    " Conical Horn description line: ",
    "File name for Conical horn template (should be .PS ): "};

bool TemplateFile::open(Console& con, const TemplateKind& kind,
                        std::string& descriptor) {
  con.discard_line();
  descriptor = con.line(kind.description_prompt);
  const std::optional<std::string> outname = con.file_name(kind.file_prompt);
  if (!outname) {
    report_not_opened(con);
    return false;
  }
  return open_named(con, *outname);
}

bool TemplateFile::open_named(Console& con, const std::string& name) {
  name_ = name;
  form_ = form_of_name(name_);
  created_ = !output_exists(name_);
  file_.open(name_, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file_.is_open()) {
    report_not_opened(con);
    return false;
  }
  return true;
}

bool TemplateFile::finish(Console& con, const Drawing& d,
                          const std::string& warning) {
  if (!file_.is_open()) return false;
  write_in_form(file_, d, form_);
  if (close_checked(file_, name_, !created_) != Written::kWhole) {
    con.refuse("The template file could not be written in full.");
    return false;
  }
  if (warning.empty()) return true;
  std::string said = warning;
  if (form_ == Form::PostScript || form_ == Form::Pdf) {
    const Paper paper = system_paper();
    const int sheets = sheet_count(d, paper);
    if (sheets > 0) {
      const std::string tiled = sheets_file_name(name_);
      if (write_whole_file(tiled, [&](std::ostream& os) {
            write_sheets(os, d, form_, paper);
          }) == Written::kWhole) {
        said += " " + sheets_notice(tiled, sheets);
      } else {
        con.refuse("The tiled sheets file " + tiled +
                   " could not be written in full.");
      }
    }
  }
  con.refuse(said);
  return true;
}

bool template_done(Command& cmd, TemplateOutcome outcome) {
  switch (outcome) {
    case TemplateOutcome::kWritten:
      return true;
    case TemplateOutcome::kRefused:
      return cmd.refuse(cmd.messages_since_mark());
    case TemplateOutcome::kNotWritten:
      break;
  }
  // The cone's dimensions go to the console even then: the words are the
  // error stream's alone.
  return cmd.failed(cmd.messages_since_mark());
}

void write_unit_procs(std::ostream& os, bool mm_first) {
  if (mm_first)
    os << "/mm { 2.834646 mul } def\n/in { 72 mul } def\n";
  else
    os << "/in { 72 mul } def\n/mm { 2.834646 mul } def\n";
}

void take_text(std::ostringstream& os, std::string& into) {
  into = os.str();
  os.str("");
}

void write_description(std::ostream& os, const std::string& descriptor) {
  std::string safe = descriptor;
  for (char& ch : safe)
    if (ch == '\r' || ch == '\f') ch = ' ';
  os << "%" << safe << "%\n";
}

void write_origin(std::ostream& os, const Point& offset) {
  os << offset.x() << " mm " << offset.y() << " mm translate\n";
}

void write_label_font(std::ostream& os) {
  os << "/Helvetica-Bold findfont\n14 scalefont\nsetfont\n";
}

std::string ps_string(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '(' || ch == ')' || ch == '\\') out += '\\';
    if (ch == '\r' || ch == '\n') ch = ' ';
    out += ch;
  }
  return out;
}

std::string off_sheet_warning(const PageExtent& e, const std::string& advice) {
  std::vector<std::string> sides;
  auto side = [&sides](double by, const char* where) {
    if (by > 0.05) {
      char buf[512];
      std::snprintf(buf, sizeof buf, "%.1f", by);
      sides.push_back(std::string(buf) + " mm " + where);
    }
  };
  side(-e.xmin, "on the left");
  side(e.xmax - kSheetWidthMM, "on the right");
  side(-e.ymin, "at the bottom");
  side(e.ymax - kSheetHeightMM, "at the top");
  if (sides.empty()) return "";
  std::string text =
      "Warning: the drawing runs off a sheet that fits both A4 and US Letter "
      "(210 by 279.4 mm), by ";
  for (std::size_t i = 0; i < sides.size(); ++i) {
    if (i > 0) text += (i + 1 == sides.size()) ? " and " : ", ";
    text += sides[i];
  }
  text += ".";
  if (!advice.empty()) text += " " + advice;
  return text;
}
