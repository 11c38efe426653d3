// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entries I and P run as a user runs them, the files they save, and the
// files shipped with the program: the calibration square (rendered by
// Ghostscript and measured), the two Ghostscript scripts, the man page and
// the install rules that put them where the printing help says.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"
#include "dialogue/support/readers.h"
#include "dialogue/support/screens.h"

namespace {

const char kAskSave[] = " \n\nWrite this information to file (Yes or No) ";
const char kAskName[] = "\nEnter output filename: ";
// Has no newline, because the tests expect the error output to end exactly here.
const char kCannotOpen[] = "Cannot open output file for output";

/// The start of every session up to the first menu, split into the banner
/// and the menu (the start-up screens are checked byte for byte elsewhere).
struct Session {
  // The whole output of a session that quits at once; the other two fields are slices of it. Tests
  // put an entry's text after it, so it holds only as long as q itself prints nothing.
  std::string start;   ///< banner, description, ENTER prompt, menu
  std::string banner;  ///< the title block alone
  std::string menu;    ///< the menu screen alone
};

const Session& session() {
  // Built on the first call and then shared, so one run of the program serves every test. The
  // empty input line passes the ENTER prompt and q leaves the menu. If the menu marker is absent,
  // substr gets npos and throws.
  static const Session s = [] {
    Session r;
    r.start = run_kovris("\nq").out;
    r.banner = r.start.substr(0, r.start.find("\n KOVRIS v3.0 *BETA*"));
    r.menu = r.start.substr(r.start.find("\nEnter first letter for selection"));
    return r;
  }();
  return s;
}

struct Command {
  // Stays -1 when the shell could not be started or was ended by a signal, which no real exit
  // status (0 to 255) can equal.
  int status = -1;
  std::string err;
};

/// Runs `command` with sh, its standard error caught in `dir`.
Command run_sh(const std::string& command, const std::string& dir) {
  const std::string err_file = dir + "/stderr.txt";
  // The braces make the redirections cover the whole of a compound command, while a redirection
  // inside it, such as the man page test's output file, still wins. Input comes from /dev/null so
  // that nothing waits for a terminal.
  const int raw = std::system(("{ " + command + "; } 2>" +
                               shell_quoted(err_file) + " </dev/null >/dev/null")
                                  .c_str());
  Command c;
  if (raw != -1 && WIFEXITED(raw)) c.status = WEXITSTATUS(raw);
  c.err = read_file(err_file);
  // Removed once read, so that the folder keeps only what the command itself wrote.
  std::remove(err_file.c_str());
  return c;
}

std::string share(const std::string& name) {
  return source_dir() + "/share/" + name;
}

/// The build folder: the program is built at its top.
std::string build_dir() {
  std::string bin = KOVRIS_BINARY;
  return bin.substr(0, bin.rfind('/'));
}

TEST(Info, YesSavesBannerAndTextExactlyAsOnScreen) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  RunResult r = run_kovris(script('i', "y info.txt"), dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string file = read_file(dir + "/info.txt");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.rfind(session().banner, 0), 0u);  // starts with the banner
  EXPECT_NE(file.find("\nMENU CHOICES:\n\n"), std::string::npos);
  // The expected screen is built from the saved file, so equality proves that both hold the same
  // text, banner included. The two prompts stand side by side because typed answers are not
  // echoed.
  EXPECT_EQ(r.out, session().start + file + kAskSave + kAskName + kPause +
                       session().menu);
}

TEST(Info, NoWritesNothingAndPauses) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  // A run that saves supplies the reference text for the run that does not, and tries the capital
  // letters too. Its file must be gone before the second run, or the empty-folder check below
  // would fail.
  RunResult yes = run_kovris(script('I', "Y info.txt"), dir);
  const std::string shown = read_file(dir + "/info.txt");
  ASSERT_EQ(std::remove((dir + "/info.txt").c_str()), 0);

  RunResult r = run_kovris(script('i', "n"), dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, session().start + shown + kAskSave + kPause + session().menu);
  // rmdir succeeds only on an empty folder, so this catches a file of any name.
  EXPECT_EQ(rmdir(dir.c_str()), 0) << "the folder is not empty";
}

TEST(PostInfo, SavesTheHelpWithoutBanner) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  RunResult r = run_kovris(script('p', "print.txt"), dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string file = read_file(dir + "/print.txt");
  // Searching backwards from offset 0 can match only there, so nothing precedes the heading.
  EXPECT_EQ(file.rfind("\n            PRINTING POSTSCRIPT[tm] FILES\n\n", 0), 0u);
  EXPECT_EQ(file.find("*****"), std::string::npos);
  EXPECT_EQ(r.out, session().start + file + kAskName + kPause + session().menu);
}

TEST(HelpFiles, UnwritableFileIsReportedAndTheSessionGoesOn) {
  const std::string long_name(1100, 'x');
  // The system's reason follows the words where the system was asked; a
  // name too long to take has that for its reason.
  const std::string missing = ": No such file or directory";
  struct Case {
    char key;
    std::string answers;
    std::string said;
  } cases[] = {
      {'i', "y no-such-folder/info.txt",
       kCannotOpen + (": no-such-folder/info.txt" + missing)},
      {'p', "no-such-folder/print.txt",
       kCannotOpen + (": no-such-folder/print.txt" + missing)},
      {'p', long_name,
       kCannotOpen +
           std::string(": the file name is longer than 1023 characters")},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    const std::string& dir = tmp.path;
    RunResult r = run_kovris(script(c.key, c.answers), dir);
    const std::string what = std::string(1, c.key) + " " + c.answers.substr(0, 30);
    EXPECT_EQ(r.status, 0) << what;
    ASSERT_GE(r.err.size(), c.said.size()) << what;
    EXPECT_EQ(r.err.substr(r.err.size() - c.said.size()), c.said) << what;
    EXPECT_EQ(count_of(r.out, kPause), 1) << what;
    EXPECT_EQ(rmdir(dir.c_str()), 0) << what << ": a file was written";
  }
}

/// The width of the stroke that the calibration file sets, in mm.
double calibration_line_width_mm(const std::string& ps) {
  const std::size_t at = ps.find(" setlinewidth");
  if (at == std::string::npos) return 1.0 / kPointsPerMM;  // the default
  // The number runs from the start of its line to the operator: "0.5 setlinewidth" gives 0.5
  // points, about 0.18 mm. On the first line rfind returns npos, and adding 1 wraps it to 0, the
  // right start.
  const std::size_t from = ps.rfind('\n', at) + 1;
  return std::atof(ps.substr(from, at - from).c_str()) / kPointsPerMM;
}

TEST(CalibrationSquare, RendersAsFourInchesOnASide) {
  const std::string ps = read_file(share("calibrate.ps"));
  ASSERT_FALSE(ps.empty());
  // The same printer-correction block as every template.
  EXPECT_NE(ps.find("\n%\n% 100% scaling factors - change for printer "
                    "correction\n1.0 1.0 scale \n%\n"),
            std::string::npos);
  Rendering r = render_bbox(share("calibrate.ps"));
  ASSERT_TRUE(r.ok) << r.messages;
  ASSERT_EQ(r.pages.size(), 1u);
  // 288 points = 101.6 mm between the middles of the lines; the drawn
  // extent adds one line width (half on each side).
  const double lw = calibration_line_width_mm(ps);
  const DrawnBox& b = r.pages[0];
  // With a 1-point line, for example, the expected extent is 101.6 + 0.353 = 101.953 mm.
  EXPECT_NEAR(b.xmax - b.xmin, 101.6 + lw, 0.01);
  EXPECT_NEAR(b.ymax - b.ymin, 101.6 + lw, 0.01);
  // The square lies on a sheet that fits both A4 and US Letter.
  EXPECT_GE(b.xmin, 0.0);
  EXPECT_GE(b.ymin, 0.0);
  // The limits are the smaller of each dimension: the width of A4 and the height of US Letter.
  EXPECT_LE(b.xmax, 210.0);
  EXPECT_LE(b.ymax, 279.4);
}

TEST(CalibrationSquare, ScaleLineCorrectsBothDirections) {
  std::string ps = read_file(share("calibrate.ps"));
  const std::size_t at = ps.find("\n1.0 1.0 scale \n");
  ASSERT_NE(at, std::string::npos);
  // 16 is the length of the line with both its newlines. The two factors differ so that swapped
  // axes would show.
  ps.replace(at, 16, "\n0.9 1.1 scale \n");
  TempDir tmp;
  const std::string& dir = tmp.path;
  const std::string edited = dir + "/edited.ps";
  FILE* f = std::fopen(edited.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(ps.c_str(), f);
  // Closing flushes the text, which has to be on disk before Ghostscript opens the file.
  std::fclose(f);
  Rendering r = render_bbox(edited);
  ASSERT_TRUE(r.ok) << r.messages;
  ASSERT_EQ(r.pages.size(), 1u);
  // The line width is scaled along with the square, so each factor applies to the full drawn
  // extent: 0.9 times 101.6 mm is 91.44 mm before the line's share.
  const double side = 101.6 + calibration_line_width_mm(ps);
  EXPECT_NEAR(r.pages[0].xmax - r.pages[0].xmin, 0.9 * side, 0.01);
  EXPECT_NEAR(r.pages[0].ymax - r.pages[0].ymin, 1.1 * side, 0.01);
}

TEST(Scripts, RefuseAMissingArgumentWithUsage) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  for (const char* name : {"kovris-view", "kovris-print"}) {
    // No argument at all, then an argument that is present but empty; both must give the same
    // usage text and status 2.
    for (const char* arg : {"", " ''"}) {
      Command c = run_sh("sh " + shell_quoted(share(name)) + arg, dir);
      EXPECT_EQ(c.status, 2) << name << arg;
      EXPECT_EQ(c.err, std::string("usage: ") + name +
                           (std::string(name) == "kovris-view" ? " FILE\n"
                                                               : " FILE [DEVICE]\n"))
          << name << arg;
    }
  }
}

TEST(Scripts, PrintWritesPrinterDataForAnAwkwardName) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  // The spaces in both names would split any argument that the script left unquoted.
  const std::string in = dir + "/-my square.ps";
  const std::string out = dir + "/printer data.prn";
  ASSERT_EQ(std::system(("cp " + shell_quoted(share("calibrate.ps")) + " " +
                         shell_quoted(in))
                            .c_str()),
            0);
  Command c = run_sh("sh " + shell_quoted(share("kovris-print")) + " " +
                         shell_quoted(in) + " " + shell_quoted(out),
                     dir);
  EXPECT_EQ(c.status, 0) << c.err;
  EXPECT_GT(read_file(out).size(), 100u);
}

TEST(Scripts, PrintingHelpShowsTheirCommandLines) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  run_kovris(script('p', "print.txt"), dir);
  const std::vector<std::string> lines = split_lines(read_file(dir + "/print.txt"));
  int shown = 0;
  // Each script name stands alone on an indented line, with its command two lines below. Adding to
  // i rather than subtracting from the size keeps the bound right for an empty file.
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    if (lines[i] != "      kovris-view" && lines[i] != "      kovris-print")
      continue;
    // Dropping the six spaces of indent leaves the script's file name; the command line below
    // loses three characters.
    const std::string script_text = read_file(share(lines[i].substr(6)));
    const std::string command = lines[i + 2].substr(3);
    // The newlines on both sides demand a complete line of the script, so a command that is merely
    // part of a longer one does not pass.
    EXPECT_NE(script_text.find("\n" + command + "\n"), std::string::npos)
        << lines[i] << " does not run: " << command;
    ++shown;
  }
  // Keeps the test from passing when the loop matched nothing.
  EXPECT_EQ(shown, 2);
}

// Tests the owner's execute bit; a path that does not exist counts as not executable.
bool is_executable(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IXUSR);
}

TEST(Install, PutsProgramScriptsCalibrationAndManPageInPlace) {
  TempDir tmp;
  const std::string& prefix = tmp.path;
  Command c = run_sh("cmake --install " + shell_quoted(build_dir()) +
                         " --prefix " + shell_quoted(prefix),
                     prefix);
  ASSERT_EQ(c.status, 0) << c.err;
  EXPECT_TRUE(is_executable(prefix + "/bin/kovris"));
  EXPECT_TRUE(is_executable(prefix + "/bin/kovris-view"));
  EXPECT_TRUE(is_executable(prefix + "/bin/kovris-print"));
  EXPECT_TRUE(is_executable(prefix + "/bin/kovris-pdf"));
  EXPECT_EQ(read_file(prefix + "/share/kovris/calibrate.ps"),
            read_file(share("calibrate.ps")));
  EXPECT_TRUE(file_exists(prefix + "/share/man/man1/kovris.1"));
  EXPECT_EQ(read_file(prefix + "/share/bash-completion/completions/kovris"),
            read_file(share("bash-completion/kovris")));
}

#ifdef KOVRIS_INSTALLED_DATADIR
TEST(Install, TheManPageNamesTheCalibrationFileWhereEntryPDoes) {
  // The build's data folder, as entry P names it; the source page says
  // PREFIX instead, and the installed one must not.
  if (std::system("command -v groff >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "groff is not installed";
  TempDir tmp;
  const std::string& prefix = tmp.path;
  Command c = run_sh("cmake --install " + shell_quoted(build_dir()) +
                         " --prefix " + shell_quoted(prefix) + " >/dev/null",
                     prefix);
  ASSERT_EQ(c.status, 0) << c.err;
  const std::string text = prefix + "/kovris.txt";
  c = run_sh("groff -man -Tascii -ww -rLL=300n -P-cbou " +
                 shell_quoted(prefix + "/share/man/man1/kovris.1") + " >" +
                 shell_quoted(text),
             prefix);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.err, "");
  const std::string page = read_file(text);
  const std::string calibration =
      std::string(KOVRIS_INSTALLED_DATADIR) + "/kovris/calibrate.ps";
  // The words with groff's justifying runs of blanks made one.
  std::string words;
  for (char ch : page)
    if (!(ch == ' ' && !words.empty() && words.back() == ' ')) words += ch;
  EXPECT_NE(words.find(" Print the calibration file " + calibration + " (see"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("\n       " + calibration + "\n"), std::string::npos);
  EXPECT_EQ(page.find("PREFIX"), std::string::npos);
  EXPECT_EQ(page.find("unless another was chosen"), std::string::npos);
  // The printing help of the same build names the same file.
  EXPECT_NE(run_kovris(script('p', "print.txt\n"), prefix).out.find(
                "\n      " + calibration + "\n"),
            std::string::npos);
}
#endif

TEST(ManPage, FormatsWithoutWarningsAndNamesTheShippedFiles) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  if (std::system("command -v groff >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "groff is not installed";
  const std::string page = source_dir() + "/doc/kovris.1";
  const std::string text = dir + "/kovris.txt";
  // The very long line length keeps phrases from being broken across lines, and the options after
  // -P turn off overstriking and underlining, so plain searches find the words. -ww turns on all
  // warnings.
  Command c = run_sh("groff -man -Tascii -ww -rLL=300n -P-cbou " + shell_quoted(page) +
                         " >" + shell_quoted(text),
                     dir);
  EXPECT_EQ(c.status, 0);
  // Formatter warnings need not change the exit status, so silence is checked separately.
  EXPECT_EQ(c.err, "");
  const std::string rendered = read_file(text);
  for (const char* word :
       {"kovris-view", "kovris-print", "kovris-pdf", "share/kovris/calibrate.ps",
        "kovris < answers.txt", "EXIT STATUS", "1.0 1.0 scale", "Lens report",
        "Templates", "Help files"})
    EXPECT_NE(rendered.find(word), std::string::npos) << word;
  // Every menu letter has its line in the MENU section.
  const std::size_t menu = rendered.find("MENU");
  const std::size_t files = rendered.find("FILES WRITTEN");
  ASSERT_NE(menu, std::string::npos);
  ASSERT_NE(files, std::string::npos);
  // Both headings are found by first occurrence, and the length is right only if the MENU section
  // comes before FILES WRITTEN.
  const std::string section = rendered.substr(menu, files - menu);
  // A letter counts only at the start of a line, after exactly seven spaces and before a space, so
  // the same letter inside running text does not satisfy the check.
  for (char key : std::string("HEDLRMIPOFNUCGTWQ"))
    EXPECT_NE(section.find(std::string("\n       ") + key + " "),
              std::string::npos)
        << "menu letter " << key;
}

}  // namespace
