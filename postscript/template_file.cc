// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "postscript/template_file.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "console/command.h"
#include "console/console.h"
#include "console/number_text.h"
#include "console/output_file.h"
#include "console/text_field.h"
#include "console/text_file.h"
#include "drawing/tiling.h"

// Opens a template file, writes a Drawing to it in the form its name selects, and for PostScript
// and PDF keeps a second file of tiled sheets in step with it. open or open_named must succeed
// before finish can write. Both start result_ afresh; notice and finish then add to it, and
// say_template_result or template_done passes it to the user. The remaining functions word the
// warnings about drawings larger than the paper.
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
    // open_named is not reached on this path, so the result of an earlier template has to be
    // cleared here.
    result_ = TemplateResult();
    result_.failure = report_not_opened(con);
    return false;
  }
  if (open_named(*outname)) return true;
  // open tells the console about a failure itself, while open_named only leaves the words in
  // result_ for its caller.
  say_not_opened(con, result_.failure);
  return false;
}

bool TemplateFile::open_named(const std::string& name) {
  name_ = name;
  form_ = form_of_name(name_);
  // This also drops earlier notices, so notice() has to be called after opening for its words to
  // be kept.
  result_ = TemplateResult();
  if (!file_.open(name_)) {
    result_.failure = not_opened_message(&file_.outcome());
    return false;
  }
  return true;
}

void TemplateFile::notice(const std::string& words) {
  result_.notices.push_back(words);
}

namespace {

/// What lies under the name of a template's sheets file.
enum class SheetsThere { kNothing, kOurs, kOther };

SheetsThere sheets_there(const std::string& name) {
  std::error_code ec;
  // symlink_status looks at the name itself and not at what a link points to. A link therefore
  // counts as kOther, even when its target is a sheets file or is gone.
  const std::filesystem::file_status st =
      std::filesystem::symlink_status(name, ec);
  if (!std::filesystem::exists(st)) return SheetsThere::kNothing;
  // A link, a folder or a device is never taken for sheets.
  if (!std::filesystem::is_regular_file(st)) return SheetsThere::kOther;
  std::ifstream in(name, std::ios::binary);
  char head[4096];
  in.read(head, sizeof head);
  // gcount is the number of bytes really read, so a file shorter than the buffer gives a shorter
  // text, and one that cannot be opened gives an empty one.
  const std::string text(head, static_cast<std::size_t>(in.gcount()));
  return is_sheets_heading(text) ? SheetsThere::kOurs : SheetsThere::kOther;
}

bool remove_file(const std::string& name) {
  std::error_code ec;
  // The error_code overload returns false on failure instead of throwing, which lets the callers
  // put the failure into a notice.
  return std::filesystem::remove(name, ec);
}

}  // namespace

const TemplateResult& TemplateFile::finish(const Drawing& d) {
  if (!file_.is_open()) return result_;
  // The PostScript is built in memory for every form, SVG and DXF included, because the design
  // notes are taken from its text.
  std::ostringstream postscript;
  write_postscript(postscript, d);
  const DesignNotes notes = design_notes(postscript.str());
  if (form_ == Form::PostScript)
    file_.stream() << postscript.str();
  else
    write_in_form(file_.stream(), d, form_, notes);
  const bool direct = file_.place().direct;
  const Written written = file_.commit();
  // A failed template ends the work here, before the sheets file is looked at, so sheets from an
  // earlier drawing stay as they were.
  if (!written.whole()) {
    result_.outcome = TemplateOutcome::kNotWritten;
    result_.failure = "The template file could not be written in full. " +
                      written.name + ": " + cut_short_words(written) + ".";
    return result_;
  }
  // From here on the outcome stays kWritten. Trouble with the sheets is reported as a notice and
  // does not turn the template into a failure.
  result_.outcome = TemplateOutcome::kWritten;
  std::vector<std::string>& said = result_.notices;
  // SVG and DXF go to machines that take the whole drawing.
  if (form_ != Form::PostScript && form_ != Form::Pdf) return result_;
  const Paper paper = system_paper();
  const std::vector<Overrun> off = drawing_overruns(d, paper);
  if (direct) {
    // A printer's device or a pipe has no folder beside it to hold a
    // second file: the sheets go nowhere rather than to a file called
    // "/dev/stdout-sheets".
    const std::string warning = off_paper_warning(off, paper);
    if (!warning.empty())
      said.push_back(warning + " The sheets were not written: " + name_ +
                     " is written in place (a device, a pipe or an open "
                     "descriptor), with no folder beside it for them; write "
                     "the template to a file to get them.");
    return result_;
  }
  const std::string tiled = sheets_file_name(name_);
  // What lies under the sheets name is settled before anything there is removed or overwritten;
  // the branches below touch an existing file only when it is kOurs.
  const SheetsThere there = sheets_there(tiled);
  const std::string warning = off_paper_warning(off, paper);
  if (warning.empty()) {
    // The drawing fits, so old sheets would show a different design. They are removed only if this
    // program wrote them, and nothing is said when there are none or the file is someone else's.
    if (there != SheetsThere::kOurs) return result_;
    said.push_back(remove_file(tiled)
                       ? "Removed " + tiled +
                             ", the tiled sheets of an earlier drawing: this "
                             "one fits the page."
                       : "The tiled sheets of an earlier drawing in " + tiled +
                             " could not be removed: do not print them.");
    return result_;
  }
  std::string line = warning;
  const int sheets = sheet_count(d, paper);
  // A count of 0 stands for a drawing that needs too many sheets. Old sheets are then out of date
  // as well, and the same notice says whether they could be removed.
  if (sheets == 0) {
    line += " " + no_sheets_notice(kMostWindows);
    if (there == SheetsThere::kOurs)
      line += remove_file(tiled) ? " The sheets of an earlier drawing in " +
                                       tiled + " are removed."
                                 : " The sheets of an earlier drawing in " +
                                       tiled +
                                       " could not be removed: do not print "
                                       "them.";
  } else if (there == SheetsThere::kOther) {
    line += " The sheets were not written: " + tiled +
            " is there already and this program did not write it, so it is "
            "left as it is; move it away and write the template again.";
  } else {
    // Reached when the name is free or holds sheets of this program, which are replaced.
    const Written sheets_written = write_whole_file(tiled, [&](std::ostream& os) {
      write_sheets(os, d, form_, paper, name_, notes);
    });
    if (!sheets_written.whole()) {
      said.push_back(line);
      // Sheets of an earlier drawing left there do not fit this template.
      said.push_back("The tiled sheets file " + tiled +
                     (sheets_written.result == Written::Result::kNotOpened
                          ? " could not be written: " + sheets_written.reason +
                                "."
                          : " could not be written in full: " +
                                cut_short_words(sheets_written) + ".") +
                     (sheets_written.existed
                          ? " Do not print them with this template."
                          : ""));
      return result_;
    }
    line += " " + sheets_notice(tiled, sheets);
  }
  said.push_back(line);
  return result_;
}

void say_template_result(Console& con, const TemplateResult& r) {
  // Notices are said before the outcome is looked at, so those gathered before a failure still
  // reach the user, ahead of the failure itself.
  for (const std::string& line : r.notices) con.refuse(line);
  switch (r.outcome) {
    case TemplateOutcome::kWritten:
      return;
    case TemplateOutcome::kNotOpened:
      say_not_opened(con, r.failure);
      return;
    case TemplateOutcome::kNotWritten:
      con.refuse(r.failure);
      return;
  }
}

bool template_done(Command& cmd, const TemplateResult& r) {
  if (r.written()) {
    for (const std::string& line : r.notices) cmd.say_warning(line);
    return true;
  }
  std::string words;
  // On failure the notices and the reason become one message, each notice followed by a blank; on
  // success each notice is a warning of its own.
  for (const std::string& line : r.notices) words += line + " ";
  return cmd.failed(words + r.failure);
}

namespace {

/// "12.4 mm on the right and 40.6 mm at the top": the sides `o` runs off.
std::string sides_off(const Overrun& o) {
  std::vector<std::string> sides;
  auto side = [&sides](double by, const char* where) {
    // 0.05 mm is half of the last digit printed, so an overrun that would read as 0.0 mm is left
    // out. With 0.03 on the left and 12.4 on the right, only the right side is named.
    if (by > 0.05) sides.push_back(fixed_text(by, 1) + " mm " + where);
  };
  side(o.left, "on the left");
  side(o.right, "on the right");
  side(o.bottom, "at the bottom");
  side(o.top, "at the top");
  std::string text;
  for (std::size_t i = 0; i < sides.size(); ++i) {
    // The last side is joined by "and", those before it by commas: three sides read "a, b and c",
    // two read "a and b".
    if (i > 0) text += (i + 1 == sides.size()) ? " and " : ", ";
    text += sides[i];
  }
  return text;
}

}  // namespace

std::string off_paper_warning(const std::vector<Overrun>& pages,
                              const Paper& paper) {
  std::vector<std::size_t> off;
  // Indices are kept instead of the overruns themselves, so each page keeps its number in the
  // file. If pages 1 and 3 of three run off, the text names page 1 and page 3.
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i].any()) off.push_back(i);
  if (off.empty()) return "";
  std::string text = "Warning: ";
  // A drawing of one page needs no page number; as the list of overruns is not empty here, that
  // page is the one that runs off.
  if (pages.size() == 1) {
    return text + "the drawing runs off " + paper_words(paper) + " by " +
           sides_off(pages[0]) + ".";
  }
  text += "the drawing runs off " + paper_words(paper) + ": ";
  for (std::size_t k = 0; k < off.size(); ++k) {
    if (k > 0) text += (k + 1 == off.size()) ? "; and " : "; ";
    text += "page " + std::to_string(off[k] + 1) + " by " +
            sides_off(pages[off[k]]);
  }
  return text + ".";
}

std::string sheets_notice(const std::string& name, int sheets) {
  // A single sheet gets its own wording, since there is nothing to trim or tape together.
  if (sheets == 1)
    return "The whole drawing is in " + name +
           ", placed at true size on one sheet of that paper.";
  return "The whole drawing is in " + name + ", tiled at true size over " +
         std::to_string(sheets) +
         " sheets of that paper to trim and tape together as that file "
         "says.";
}

std::string no_sheets_notice(double most) {
  return "No sheets are written: the drawing would take more than " +
         format_g(most, 6) +
         " sheets of that paper, more than anyone tapes together.";
}
