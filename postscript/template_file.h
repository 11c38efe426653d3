// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The file of every template, from the dialogue that names it to its last
// byte: the naming dialogue, the opening, the writing in the form its name
// picks, the check that the drawing fits the paper and the tiled sheets when
// it does not. The lines every PostScript template is built of are the
// skeleton's (postscript/template_skeleton.h).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "console/output_file.h"
#include "drawing/forms.h"
#include "drawing/page_fit.h"

class Console;

/// The two prompts of a template's naming dialogue.
struct TemplateKind {
  const char* description_prompt;
  const char* file_prompt;
};

extern const TemplateKind kDishTemplate;     ///< dish profile
extern const TemplateKind kHornTemplate;     ///< rectangular horn
extern const TemplateKind kConicalTemplate;  ///< conical horn flat pattern

/// What became of a template file: written whole; not opened (nothing
/// could be made under its name); or opened but not written in full.
enum class TemplateOutcome { kWritten, kNotOpened, kNotWritten };

/// What the template writer has to say about one file, in the dialogue's
/// words: a dialogue says it on its error stream (say_template_result), a
/// command gives it as its warnings or its failure (template_done). The
/// writer itself says nothing, so that both take the same words.
struct TemplateResult {
  TemplateOutcome outcome = TemplateOutcome::kNotOpened;
  /// One line each, in the order they are said: what the template's own
  /// kind says once its file is open (the horn's plates apart), then about
  /// a file written whole the off-sheet warning, its sheets and the sheets
  /// of an earlier drawing.
  std::vector<std::string> notices;
  /// Why the file is not there: "Cannot open output file for output", the
  /// name and the system's reason (kNotOpened), or "The template file could
  /// not be written in full.", the name, the reason and what is left under
  /// the name (kNotWritten); "" when written.
  std::string failure;

  bool written() const { return outcome == TemplateOutcome::kWritten; }
};

/// Says `r` on the console's error stream as the dialogues say it: each
/// notice on a line of its own, then the failure, one that could not be
/// opened with no line end after it (console/text_file.h).
void say_template_result(Console& con, const TemplateResult& r);

class Command;

/// A command's template (--template FILE) after the writer ran: true when
/// written, its notices then the command's warnings; otherwise false, the
/// failure the command's (status 1). A failure ends the command before its
/// warnings are said, so what the writer noticed before it (the horn's
/// plates apart) leads the failure's line.
bool template_done(Command& cmd, const TemplateResult& r);

/// A template's file from its naming dialogue to its last byte: the one
/// path every template goes out through. The ending of the typed name picks
/// the form (drawing/forms.h); the prompts and the console output are the
/// same for every form. What became of the file, and the words for it, are
/// kept in `result()`, which `finish` returns.
class TemplateFile {
 public:
  /// Naming and opening: discards the rest of the answer to the template
  /// question, asks the description line and the file name, and opens the
  /// file for writing (console/output_file.h: a temporary beside the name,
  /// which replaces the file there only when the template is whole). A file
  /// that cannot be opened is said at once as the dialogues say it:
  /// "Cannot open output file for output", the name and the system's reason
  /// (no line end) on the error stream, a name longer than 1023 characters
  /// the words alone; false, and `finish` then does nothing, so the caller
  /// carries on with its console output as usual.
  bool open(Console& con, const TemplateKind& kind, std::string& descriptor);

  /// Opening without the dialogue, for the commands: the file `name` as the
  /// dialogue would open it had the user typed that name (its ending picks
  /// the form). Nothing is read or said: a file that cannot be opened gives
  /// false, with the dialogue's words in `result()`.
  bool open_named(const std::string& name);

  bool is_open() const { return file_.is_open(); }
  const std::string& name() const { return name_; }
  Form form() const { return form_; }

  /// A line the template's own kind has to say about its file, once it is
  /// open and before it is written: kept first among the notices.
  void notice(const std::string& words);

  /// Writes `d` in the file's form, closes the file and checks that all of
  /// it was written. A file not written whole (a full disk, the size limit)
  /// is kNotWritten, its failure one line ("The template file could not be
  /// written in full.", then the name, the system's reason and what is left
  /// under the name); the file that was there is left as it was. The
  /// design, the comment block of `d`'s PostScript text, goes into every
  /// form (drawing/design_notes.h).
  ///
  /// A PostScript or PDF file is then judged against the system's paper,
  /// labels included (drawing/page_fit.h). A drawing that runs off it gets
  /// one warning line among the notices saying by how much, and its tiled
  /// sheets on that paper in the file named by sheets_file_name, which the
  /// warning names; a drawing that fits gets neither. A sheets file of that
  /// name that this program wrote (drawing/forms.h, is_sheets_heading) is
  /// replaced, or removed when the drawing fits (one notice says so); any
  /// other file of that name is left as it is and the warning says that the
  /// sheets were not written. So does a template written to a device or a
  /// pipe, which has no folder to put sheets beside it (no
  /// "/dev/stdout-sheets"). SVG and DXF, for machines that take the whole
  /// drawing, get no warning and no sheets. A file that was not opened is
  /// left as `open_named` said.
  const TemplateResult& finish(const Drawing& d);

  const TemplateResult& result() const { return result_; }

 private:
  std::string name_;
  Form form_ = Form::PostScript;
  OutputFile file_;
  TemplateResult result_;
};

/// Empty when no page runs off `paper`; otherwise one line (no line end)
/// that says by how many millimetres, on which sides and, for a drawing of
/// several pages, on which page the drawing runs off that paper.
std::string off_paper_warning(const std::vector<Overrun>& pages,
                              const Paper& paper);

/// What the warning adds when the sheets were written to `name`: names the
/// file and the number of sheets.
std::string sheets_notice(const std::string& name, int sheets);

/// What the warning adds when the drawing takes more than `most` sheets.
std::string no_sheets_notice(double most);
