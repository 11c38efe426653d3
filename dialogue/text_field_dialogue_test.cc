// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Nothing but text in a template's description: each command that takes
// --description refuses a control character in it, naming it, and writes
// nothing; a dialogue's description line has its tabs, carriage returns and
// other control characters made blanks, in every form, as the readers a
// user has (Ghostscript, pdfinfo, an XML parser, ezdxf) read the files back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"

namespace {

using namespace std::string_literals;

/// Every command that writes a template, with answers that make one.
const std::vector<std::vector<std::string>>& template_commands() {
  static const std::vector<std::vector<std::string>> commands = {
      {"horn", "--freq", "10000", "--guide", "WR90", "--gain", "15"},
      {"horn-gain", "--freq", "10000", "--guide", "WR90", "--horn",
       "78.74,58.42,38.1"},
      {"feed-horn", "--freq", "10000", "--guide", "WR90", "--fd", "0.5"},
      {"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
       "--length", "150"},
      {"optimum-cone", "--freq", "10000", "--gain", "20", "--guide", "20"},
      {"w2imu", "--freq", "10000", "--guide", "23.8", "--aperture", "40"},
      {"dish", "--freq", "10000", "--diameter", "600", "--depth", "75"},
  };
  return commands;
}

struct Control {
  std::string text;   ///< a description holding it
  const char* words;  ///< how the refusal names it
};

const Control kControls[] = {
    {"first line\n0 0 moveto 500 500 lineto stroke\n%", "a line feed"},
    {"ends in a return\r", "a carriage return"},
    {"tab\tbetween", "a tab"},
    {"\x1b[31mred", "an escape"},
    {"bell\a", "a control character 0x07"},
    {"rub\x7fout", "a control character 0x7f"},
    {"next\xc2\x85line", "a control character U+0085"},
    {"\xc2\x9f", "a control character U+009F"},
};

TEST(DescriptionOption, EachControlCharacterIsAUsageErrorAndNothingIsWritten) {
  for (const std::vector<std::string>& command : template_commands()) {
    const std::string dir = make_temp_dir();
    for (const char* form : {"t.ps", "t.dxf"}) {
      for (const Control& c : kControls) {
        for (bool joined : {false, true}) {
          std::vector<std::string> args = command;
          args.push_back("--template");
          args.push_back(dir + "/" + form);
          if (joined) {
            args.push_back("--description=" + c.text);
          } else {
            args.push_back("--description");
            args.push_back(c.text);
          }
          for (bool json : {false, true}) {
            if (json) args.push_back("--json");
            const RunResult r = run_kovris_with(args, "", dir);
            const std::string where = command[0] + " " + form + " " + c.words;
            EXPECT_EQ(r.status, 2) << where;
            // With --json the same words as the one error object.
            const std::string words =
                std::string("--description holds ") + c.words;
            EXPECT_EQ(r.out, json ? "{\"error\": \"" + words + "\"}\n" : "")
                << where;
            EXPECT_EQ(r.err, "kovris " + command[0] + ": " + words + "\n")
                << where;
            EXPECT_FALSE(file_exists(dir + "/" + form)) << where;
            EXPECT_FALSE(file_exists(dir + "/t-sheets.ps")) << where;
            EXPECT_FALSE(file_exists(dir + "/t-sheets.pdf")) << where;
          }
        }
      }
    }
    // The same line with a plain description writes the template: the
    // refusal was the control character's.
    std::vector<std::string> args = command;
    for (const char* a : {"--template", "t.svg", "--description", "plain"})
      args.push_back(a);
    const RunResult r = run_kovris_with(args, "", dir);
    EXPECT_EQ(r.status, 0) << command[0] << r.err;
    EXPECT_NE(read_file(dir + "/t.svg").find("%plain%"), std::string::npos)
        << command[0];
  }
}

TEST(DescriptionOption, TextThatOnlyLooksOddIsTakenAsItIs) {
  // UTF-8 letters, the no-break space and degree sign just past the C1
  // block, PostScript's own specials: text, each kept byte for byte.
  const std::string dir = make_temp_dir();
  const std::string text = "Gr\xc3\xbc\xc3\x9f" "e\xc2\xa0" "45\xc2\xb0 (x) % \\ {}";
  const RunResult r = run_kovris_with(
      {"horn", "--freq", "10000", "--guide", "WR90", "--gain", "15",
       "--template", "t.ps", "--description", text},
      "", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_file(dir + "/t.ps").find("\n%" + text + "%\n"),
            std::string::npos);
}

/// The description line as each form's reader gives it back.
struct ReadBack {
  std::string postscript, pdf_subject, svg_desc, dxf_comments;
};

ReadBack read_back(const std::string& dir) {
  ReadBack b;
  b.postscript = read_file(dir + "/t.ps");
  b.pdf_subject = pipe_output("pdfinfo " + shell_quoted(dir + "/t.pdf"));
  b.svg_desc = pipe_output(
      "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as E; "
      "n='{http://www.w3.org/2000/svg}'; s=E.parse(sys.argv[1]).getroot(); "
      "print(s.find(n+'desc').text)\" " +
      shell_quoted(dir + "/t.svg") + " 2>&1");
  b.dxf_comments = pipe_output(
      "/usr/bin/python3 -c \"import sys; from ezdxf import comments; "
      "[print(t.value) for t in comments.from_file(sys.argv[1])]\" " +
      shell_quoted(dir + "/t.dxf") + " 2>&1");
  return b;
}

TEST(DescriptionLine, ControlCharactersAreBlanksInEveryForm) {
  // Entry H's one-page horn and entry D's dish: a tab, a carriage return,
  // an escape, a bell, DEL and a C1 next-line, each one blank. (A line
  // feed ends the typed line.) The same session with the blanks typed is
  // the reference: every form must come out byte for byte the same.
  const std::string typed = "a\tb\rc\x1b[1md\ae\x7f" "f\xc2\x85g";
  const std::string blanks = "a b c [1md e f g";
  const struct {
    char key;
    std::string answers;  ///< up to the description
  } entries[] = {
      {'h', "10000\n22.86\n10.16\n15\nn\ny\n"},
      {'d', "10000\n600\ny\n0.5\ny\n"},
  };
  for (const auto& e : entries) {
    const std::string dir = make_temp_dir();
    const std::string plain = make_temp_dir();
    for (const char* form : {"t.ps", "t.pdf", "t.svg", "t.dxf"}) {
      const RunResult r =
          run_kovris(script(e.key, e.answers + typed + "\n" + form), dir);
      ASSERT_EQ(r.status, 0) << e.key << " " << form << r.err;
      const RunResult p =
          run_kovris(script(e.key, e.answers + blanks + "\n" + form), plain);
      ASSERT_EQ(p.status, 0) << e.key << " " << form << p.err;
      EXPECT_EQ(read_file(dir + "/" + form), read_file(plain + "/" + form))
          << e.key << " " << form;
    }
    const ReadBack b = read_back(dir);
    EXPECT_NE(b.postscript.find("\n%" + blanks + "%\n"), std::string::npos)
        << e.key;
    EXPECT_NE(b.pdf_subject.find("\nSubject:         " + blanks + "\n"),
              std::string::npos)
        << e.key << "\n" << b.pdf_subject;
    EXPECT_NE(b.svg_desc.find("\n%" + blanks + "%\n"), std::string::npos)
        << e.key << "\n" << b.svg_desc;
    EXPECT_NE(b.dxf_comments.find("\n%" + blanks + "%\n"), std::string::npos)
        << e.key << "\n" << b.dxf_comments;
    // Ghostscript draws the horn's template as with a plain description:
    // nothing of the line runs as PostScript.
    const Rendering got = render_bbox(dir + "/t.ps");
    const Rendering want = render_bbox(plain + "/t.ps");
    ASSERT_TRUE(got.ok) << got.messages;
    ASSERT_TRUE(want.ok) << want.messages;
    ASSERT_EQ(got.pages.size(), want.pages.size());
    for (std::size_t i = 0; i < got.pages.size(); ++i) {
      EXPECT_NEAR(got.pages[i].xmin, want.pages[i].xmin, 0.2);
      EXPECT_NEAR(got.pages[i].xmax, want.pages[i].xmax, 0.2);
      EXPECT_NEAR(got.pages[i].ymin, want.pages[i].ymin, 0.2);
      EXPECT_NEAR(got.pages[i].ymax, want.pages[i].ymax, 0.2);
    }
  }
}

TEST(DescriptionLine, AScriptWithCrlfLineEndsWritesNoCarriageReturn) {
  // A script saved on Windows: every answer ends in CR LF. The description
  // keeps a blank where the CR stood, as the PostScript always had it.
  const std::string dir = make_temp_dir();
  const std::string answers =
      "10000\r\n22.86\r\n10.16\r\n15\r\nn\r\ny\r\nfrom notepad\r\nt.svg\r\n";
  const RunResult r = run_kovris(script('h', answers), dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = read_file(dir + "/t.svg");
  EXPECT_NE(svg.find("\n%from notepad %\n"), std::string::npos);
  EXPECT_EQ(svg.find('\r'), std::string::npos);
}

TEST(SheetsHeading, ATemplateNameWithALineFeedStaysOneCommentLine) {
  // The name of the template goes into its sheets' heading: a line feed in
  // it is a blank there, so nothing after it runs as PostScript.
  const std::string dir = make_temp_dir();
  const std::string name = "t\nshowpage x.ps";
  const RunResult r = run_kovris_with(
      {"dish", "--freq", "10000", "--diameter", "600", "--depth", "75",
       "--template", name},
      "", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string sheets = read_file(dir + "/" + name.substr(0, name.size() - 3) +
                                       "-sheets.ps");
  ASSERT_FALSE(sheets.empty()) << r.err;
  EXPECT_NE(sheets.find(" for the template t showpage x.ps.\n"), std::string::npos)
      << sheets.substr(0, 300);
  EXPECT_EQ(sheets.find("\nshowpage x.ps"), std::string::npos);
}

}  // namespace
