// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "postscript/template_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "console/command.h"
#include "console/console.h"
#include "console/test_support.h"

namespace {

TEST(OpenTemplate, AsksDescriptionAndNameAndOpens) {
  // mkdtemp writes the folder's real name over the six X's, so this has to be a writable array and
  // not a pointer to a literal.
  char dir[] = "/tmp/kovris-ps-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string name = std::string(dir) + "/t.ps";
  // The first line, "es", is the tail of the answer to the template question, which open discards.
  // The description is therefore the second line typed and the file name the third.
  Dialogue talk("es\nA test horn\n" + name + "\n");
  std::string descriptor;
  TemplateFile file;
  EXPECT_TRUE(file.open(talk.con, kHornTemplate, descriptor));
  EXPECT_EQ(descriptor, "A test horn");
  EXPECT_EQ(talk.out.str(),
            " Horn description line: "
            "File name for horn template (should be .PS ): ");
  EXPECT_TRUE(file.is_open());
  EXPECT_EQ(file.name(), name);
  EXPECT_EQ(file.form(), Form::PostScript);
  Drawing d;
  d.pages.resize(1);
  d.pages[0].postscript = "% page\n";
  const TemplateResult& r = file.finish(d);
  EXPECT_TRUE(r.written());
  // The page has text but no lines, so nothing runs off the paper and a file written whole leaves
  // no notices.
  EXPECT_EQ(r.notices, std::vector<std::string>());
  EXPECT_EQ(r.failure, "");
  // finish has closed the file, and the text can be read back only after that. `r` refers to the
  // result held inside `file`, so it is good only while `file` lives.
  EXPECT_FALSE(file.is_open());
  EXPECT_EQ(read_file(name), "% page\nshowpage\n");
  EXPECT_EQ(talk.err.str(), "");
  // rmdir removes only an empty folder, so the file goes first.
  std::remove(name.c_str());
  rmdir(dir);
}

TEST(OpenTemplate, ANameThatCannotBeOpenedIsReported) {
  // A name the system refuses gets its reason after the words; a name too
  // long to take, never given to the system, has the program's reason.
  const struct {
    // The name as typed at the file prompt.
    std::string name;
    // The exact failure line, expected both in the result and at the end of the error stream.
    std::string said;
  } cases[] = {
      {"/nonexistent-dir-kovris/x.ps",
       "Cannot open output file for output: /nonexistent-dir-kovris/x.ps: No "
       "such file or directory"},
      {std::string(1100, 'x'),
       "Cannot open output file for output: the file name is longer than "
       "1023 characters"},
  };
  for (const auto& c : cases) {
    // The two empty lines are the rest of the earlier answer and an empty description, which does
    // not stop the dialogue from reaching the name.
    Dialogue d("\n\n" + c.name + "\n");
    std::string descriptor;
    TemplateFile file;
    EXPECT_FALSE(file.open(d.con, kDishTemplate, descriptor));
    EXPECT_FALSE(file.is_open());
    // Calling finish after a failed open is allowed: it writes nothing and returns the outcome and
    // words that open left.
    const TemplateResult& r = file.finish(Drawing());
    EXPECT_EQ(r.outcome, TemplateOutcome::kNotOpened);
    EXPECT_EQ(r.failure, c.said);
    // Said at once, with no line end: the dialogue goes on after it.
    const std::string e = d.err.str();
    // The size is asserted first because the subtraction below is unsigned: with a shorter stream
    // it would wrap round and substr would throw instead of the test failing plainly.
    ASSERT_GE(e.size(), c.said.size());
    EXPECT_EQ(e.substr(e.size() - c.said.size()), c.said);
  }
}

/// A drawing of one page whose PostScript text is `bytes` long.
Drawing drawing_of(std::size_t bytes) {
  Drawing d;
  d.pages.resize(1);
  // A run of '%' is one PostScript comment, so text of any length stays valid. The 100000 bytes
  // used below are far more than the 4096-byte limit one test sets.
  d.pages[0].postscript = std::string(bytes, '%');
  return d;
}

TEST(TemplateFile, AFileNotWrittenWholeIsReportedAndNoWarningFollows) {
  // /dev/full opens like any file but fails each write for want of space, which gives kNotWritten
  // rather than kNotOpened.
  Dialogue talk("\n\n/dev/full\n");
  std::string descriptor;
  TemplateFile file;
  ASSERT_TRUE(file.open(talk.con, kHornTemplate, descriptor));
  // A drawing far wider than any paper, which would otherwise be warned of.
  Drawing wide = drawing_of(100000);
  wide.pages[0].lines.push_back(
      {LineKind::Cut, {Point(0, 0), Point(5000, 0)}, false});
  // The failure comes before the drawing is judged against the paper, so even this wide drawing
  // leaves the notices empty.
  const TemplateResult& r = file.finish(wide);
  EXPECT_EQ(r.outcome, TemplateOutcome::kNotWritten);
  EXPECT_EQ(r.notices, std::vector<std::string>());
  EXPECT_EQ(talk.err.str(), "") << "the writer itself says nothing";
  say_template_result(talk.con, r);
  // This failure ends with a line end, unlike that of a file that could not be opened. A device is
  // written in place, so the words speak of incomplete content, not of no file being made.
  EXPECT_EQ(talk.err.str(),
            "The template file could not be written in full. /dev/full: No "
            "space left on device; what was written there is incomplete.\n");
}

TEST(TemplateFile, AnUnfinishedFileIsNeitherLeftNorNamed) {
  char dir[] = "/tmp/kovris-full-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string name = std::string(dir) + "/t.ps";
  // A file size limit makes the disk "full" after 4 KiB; the signal it
  // would send is ignored so that the write fails instead.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    // The soft and the hard limit, both in bytes: 100000 bytes of drawing cannot fit in 4096.
    struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    Dialogue talk("\n\n" + name + "\n");
    std::string descriptor;
    TemplateFile file;
    const bool opened = file.open(talk.con, kHornTemplate, descriptor);
    const TemplateResult& r = file.finish(drawing_of(100000));
    // Outcomes are gathered in flags because a failed expectation in the child would not be
    // counted by the parent, which sees only the exit status.
    const bool written = r.written();
    const bool said = r.failure ==
                      "The template file could not be written in full. " +
                          name + ": File too large; no file is made.";
    // _exit skips the exit handlers and output buffers copied from the parent, so no test output
    // appears twice. It also skips the destructors, so the temporary must already have been
    // removed by finish for the rmdir below to succeed.
    _exit(opened && !written && said ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // WEXITSTATUS means something only for a child that exited by itself, so WIFEXITED is asked
  // first; a child killed by a signal fails here.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(access(name.c_str(), F_OK), 0) << "the half-written file is left";
  EXPECT_EQ(rmdir(dir), 0) << "a temporary is left in " << dir;
}

TEST(TemplateFile, ANamedFileSaysNothingAndReturnsItsWords) {
  // The commands' path: no console, the dialogue's words in the result, the
  // file's name and the system's reason in them.
  char dir[] = "/tmp/kovris-named-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  // The folder in the middle of the path does not exist, so the open itself fails and nothing can
  // be created under `dir`.
  const std::string missing = std::string(dir) + "/no-such-folder/t.pdf";
  const struct {
    std::string name;
    TemplateOutcome outcome;
    std::string failure;
    std::string said;  ///< as a dialogue says it
  } cases[] = {
      {missing, TemplateOutcome::kNotOpened,
       "Cannot open output file for output: " + missing +
           ": No such file or directory",
       "Cannot open output file for output: " + missing +
           ": No such file or directory"},
      {"/dev/full", TemplateOutcome::kNotWritten,
       "The template file could not be written in full. /dev/full: No space "
       "left on device; what was written there is incomplete.",
       "The template file could not be written in full. /dev/full: No space "
       "left on device; what was written there is incomplete.\n"},
  };
  for (const auto& c : cases) {
    TemplateFile file;
    const bool opened = file.open_named(c.name);
    // Only the missing folder makes open_named return false; /dev/full opens and fails later, in
    // finish.
    EXPECT_EQ(opened, c.outcome != TemplateOutcome::kNotOpened) << c.name;
    const TemplateResult r = file.finish(drawing_of(100000));
    EXPECT_EQ(r.outcome, c.outcome) << c.name;
    EXPECT_FALSE(r.written()) << c.name;
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_EQ(r.notices, std::vector<std::string>()) << c.name;
    Dialogue talk;
    // The marker shows that say_template_result leaves the output stream alone: after the call it
    // must hold "before" and nothing more.
    talk.con.out << "before";
    say_template_result(talk.con, r);
    EXPECT_EQ(talk.out.str(), "before");
    EXPECT_EQ(talk.err.str(), c.said);
  }
  EXPECT_EQ(rmdir(dir), 0) << "something was left in " << dir;
}

TEST(TemplateFile, TheWordsAboutAFileWrittenWholeAreItsNotices) {
  // A drawing far wider than the paper, written in place to a device: the
  // kind's own notice first, then the warning that names the device.
  const char* paper = std::getenv("PAPERSIZE");
  // The value is copied because setenv may overwrite or free the text getenv pointed to. From here
  // on `paper` serves only to tell whether the variable was set.
  const std::string kept = paper ? paper : "";
  setenv("PAPERSIZE", "a4", 1);
  TemplateFile file;
  // /dev/null accepts every write, so the file counts as written whole and the drawing is judged
  // against the paper.
  ASSERT_TRUE(file.open_named("/dev/null"));
  file.notice("The plates are apart.");
  Drawing wide = drawing_of(10);
  wide.pages[0].lines.push_back(
      {LineKind::Cut, {Point(0, 0), Point(5000, 0)}, false});
  const TemplateResult r = file.finish(wide);
  // The environment is put back before the checks below, since a failed ASSERT leaves the test at
  // once. A variable that was not set is removed again, not left empty.
  if (paper) setenv("PAPERSIZE", kept.c_str(), 1); else unsetenv("PAPERSIZE");
  EXPECT_TRUE(r.written());
  EXPECT_EQ(r.failure, "");
  // Asserted, not expected, because the lines below index both notices.
  ASSERT_EQ(r.notices.size(), 2u);
  EXPECT_EQ(r.notices[0], "The plates are apart.");
  // rfind with position 0 can match only at the start, so 0 means the notice begins with these
  // words.
  EXPECT_EQ(r.notices[1].rfind("Warning: the drawing runs off A4 paper", 0),
            0u) << r.notices[1];
  EXPECT_TRUE(has(r.notices[1], " The sheets were not written: /dev/null is "
                                "written in place"))
      << r.notices[1];
  Dialogue talk;
  say_template_result(talk.con, r);
  EXPECT_EQ(talk.err.str(), r.notices[0] + "\n" + r.notices[1] + "\n");
}

TEST(TemplateDone, ACommandsWarningsOrItsFailureFromTheResult) {
  // Both results are filled in by hand, so template_done is tested without a writer or a file.
  TemplateResult written;
  written.outcome = TemplateOutcome::kWritten;
  written.notices = {"The plates are apart.", "Warning: off the paper."};
  TemplateResult failed;
  failed.outcome = TemplateOutcome::kNotWritten;
  failed.notices = {"The plates are apart."};
  failed.failure = "The template file could not be written in full. t.ps: No "
                   "space left on device; no file is made.";
  const char* argv[] = {"kovris", "demo", "--json"};
  {
    std::ostringstream out, err;
    Command cmd("demo", "", out, err);
    ASSERT_TRUE(cmd.read(3, argv, {}));
    EXPECT_TRUE(template_done(cmd, written));
    // The warnings come out only here, in finish. The empty function adds no members, so the JSON
    // holds just the command and its warnings.
    EXPECT_EQ(cmd.finish([](JsonWriter&) {}), 0);
    EXPECT_EQ(out.str(),
              "{\"command\": \"demo\", \"warnings\": [\"The plates are "
              "apart.\", \"Warning: off the paper.\"]}\n");
    EXPECT_EQ(err.str(),
              "kovris demo: The plates are apart.\n"
              "kovris demo: Warning: off the paper.\n");
  }
  {
    // The failure ends the command before its warnings are said: what was
    // noticed before it leads its line.
    std::ostringstream out, err;
    Command cmd("demo", "", out, err);
    ASSERT_TRUE(cmd.read(3, argv, {}));
    EXPECT_FALSE(template_done(cmd, failed));
    EXPECT_EQ(cmd.status(), 1);
    // The expected line is the notice, one space and the failure. It holds nothing JSON has to
    // escape, so the same text serves for both streams.
    const std::string line = "The plates are apart. " + failed.failure;
    EXPECT_EQ(err.str(), "kovris demo: " + line + "\n");
    EXPECT_EQ(out.str(), "{\"error\": \"" + line + "\"}\n");
  }
}

TEST(OffPaper, SaysByPageAndSideHowFarTheDrawingRunsOff) {
  Paper a4;
  ASSERT_TRUE(paper_named("a4", a4));
  // A side left unset counts as no overrun, so `fits` stands for a page that stays on the paper.
  Overrun fits, off;
  off.left = 5;
  // Lengths are given to one decimal: 20.64 is said as 20.6, and 5 as 5.0.
  off.top = 20.64;
  EXPECT_EQ(off_paper_warning({fits}, a4), "");
  // A drawing of a single page is described without a page number.
  EXPECT_EQ(off_paper_warning({off}, a4),
            "Warning: the drawing runs off A4 paper (210 by 297 mm) by 5.0 mm "
            "on the left and 20.6 mm at the top.");
  Overrun low;
  // The sides are set out of order on purpose: the warning still names them as left, right,
  // bottom, top.
  low.bottom = 3;
  low.right = 1;
  low.top = 2;
  // The page that fits is not mentioned but keeps its place in the count, so `low` is page 2.
  EXPECT_EQ(off_paper_warning({fits, low}, a4),
            "Warning: the drawing runs off A4 paper (210 by 297 mm): page 2 by "
            "1.0 mm on the right, 3.0 mm at the bottom and 2.0 mm at the top.");
  EXPECT_EQ(off_paper_warning({off, low}, a4),
            "Warning: the drawing runs off A4 paper (210 by 297 mm): page 1 by "
            "5.0 mm on the left and 20.6 mm at the top; and page 2 by 1.0 mm on "
            "the right, 3.0 mm at the bottom and 2.0 mm at the top.");
  // A single sheet is written as the word "one" with "sheet" in the singular.
  EXPECT_EQ(sheets_notice("h-sheets.pdf", 1),
            "The whole drawing is in h-sheets.pdf, placed at true size on one "
            "sheet of that paper.");
  EXPECT_EQ(no_sheets_notice(400),
            "No sheets are written: the drawing would take more than 400 "
            "sheets of that paper, more than anyone tapes together.");
}


}  // namespace
