// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// kovris-pdf turns a template into a PDF of the same true size: the drawing
// measures the same in both files, page for page, and nothing is scaled to
// fit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"

namespace {

TEST(PdfScript, TheTwoPageHornTemplateKeepsItsTrueSize) {
  const std::string dir = make_temp_dir();
  // The 20 dB horn at 10 GHz takes two pages.
  RunResult r = run_kovris(
      script('H', "10000\n22.86\n10.16\n20\nn\ny\nhorn for the PDF test\nh20.ps"),
      dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string ps = dir + "/h20.ps";
  ASSERT_TRUE(file_exists(ps));
  const std::string said = pipe_output("sh '" + source_dir() +
                                       "/share/kovris-pdf' '" + ps + "' 2>&1");
  EXPECT_NE(said.find("h20.pdf"), std::string::npos) << said;
  const std::string pdf = dir + "/h20.pdf";
  ASSERT_TRUE(file_exists(pdf)) << said;

  const auto from_ps = own_page_boxes(ps);
  const auto from_pdf = own_page_boxes(pdf);
  ASSERT_EQ(from_ps.size(), 2u);
  ASSERT_EQ(from_pdf.size(), from_ps.size());
  // The same drawing, in the same place, to a hundredth of a millimetre.
  const double tolerance = 0.01 * kPointsPerMM;
  for (std::size_t page = 0; page < from_ps.size(); ++page)
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(from_pdf[page][k], from_ps[page][k], tolerance)
          << "page " << page + 1 << " coordinate " << k;
}

/// The PDF files under `dir`, one per line, "./" first.
std::string pdfs_in(const std::string& dir) {
  return pipe_output("cd " + shell_quoted(dir) +
                     " && find . -name '*.pdf' | sort");
}

TEST(PdfScript, NamesThePdfFromTheFilesOwnName) {
  // Beside the file, its ending (after the last dot of its own name) made
  // .pdf; a dot in a folder, a leading dot, blanks and % are no endings or
  // formats.
  struct Case {
    const char* file;
    const char* pdf;
  } cases[] = {
      {"sub.dir/horn", "./sub.dir/horn.pdf"},
      {"sub.dir/horn.v2.ps", "./sub.dir/horn.v2.pdf"},
      {"./horn", "./horn.pdf"},
      {"horn", "./horn.pdf"},
      {".hidden", "./.hidden.pdf"},
      {"my horn.ps", "./my horn.pdf"},
      {"50%horn.ps", "./50%horn.pdf"},
      {"page%d.ps", "./page%d.pdf"},
      {"%lead.ps", "./%lead.pdf"},
      {"-dash.ps", "./-dash.pdf"},
      {"x.pdf", "./x.pdf.pdf"},
  };
  const std::string calibrate = source_dir() + "/share/calibrate.ps";
  const auto want = own_page_boxes(calibrate);
  ASSERT_EQ(want.size(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string dir = make_temp_dir();
    const std::string file = dir + "/" + c.file;
    pipe_output("mkdir -p " + shell_quoted(dir + "/sub.dir") + " && cp " +
                shell_quoted(calibrate) + " " + shell_quoted(file));
    const std::string said =
        pipe_output("cd " + shell_quoted(dir) + " && sh " +
                    shell_quoted(source_dir() + "/share/kovris-pdf") + " " +
                    shell_quoted(std::string(c.file)) + " 2>&1");
    EXPECT_NE(said.find("kovris-pdf: wrote "), std::string::npos) << said;
    std::string listed = pdfs_in(dir);
    // x.pdf is the input itself.
    EXPECT_EQ(listed, std::string(c.file) == "x.pdf"
                          ? std::string("./x.pdf\n./x.pdf.pdf\n")
                          : std::string(c.pdf) + "\n")
        << said;
    const auto got = own_page_boxes(dir + "/" + (c.pdf + 2));
    ASSERT_EQ(got.size(), 1u);
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(got[0][k], want[0][k], 0.01 * kPointsPerMM) << k;
  }
}

TEST(ViewAndPrintScripts, TakeNamesWithBlanksPercentAndDashesAsFiles) {
  const std::string calibrate = source_dir() + "/share/calibrate.ps";
  const auto want = own_page_boxes(calibrate);
  ASSERT_EQ(want.size(), 1u);
  const std::string plain = make_temp_dir();
  pipe_output("sh " + shell_quoted(source_dir() + "/share/kovris-print") + " " +
              shell_quoted(calibrate) + " " +
              shell_quoted(plain + "/plain.prn"));
  const std::string plain_print = read_file(plain + "/plain.prn");
  ASSERT_GT(plain_print.size(), 100u);
  for (const char* name : {"my horn.ps", "50%horn.ps", "%lead.ps", "-dash.ps",
                           "sub.dir/horn"}) {
    SCOPED_TRACE(name);
    const std::string dir = make_temp_dir();
    pipe_output("mkdir -p " + shell_quoted(dir + "/sub.dir") + " && cp " +
                shell_quoted(calibrate) + " " + shell_quoted(dir + "/" + name));
    // The viewer on Ghostscript's bounding-box device instead of a screen.
    const std::string seen =
        pipe_output("cd " + shell_quoted(dir) + " && GS_DEVICE=bbox sh " +
                    shell_quoted(source_dir() + "/share/kovris-view") + " " +
                    shell_quoted(name) + " < /dev/null 2>&1");
    EXPECT_EQ(seen.find("Error"), std::string::npos) << seen;
    double box[4] = {0, 0, 0, 0};
    const std::size_t at = seen.find("%%HiResBoundingBox:");
    ASSERT_NE(at, std::string::npos) << seen;
    ASSERT_EQ(std::sscanf(seen.c_str() + at + 19, "%lf %lf %lf %lf", &box[0],
                          &box[1], &box[2], &box[3]),
              4);
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(box[k], want[0][k], 0.01 * kPointsPerMM) << k;

    // The printer data to a file whose name holds a blank and a %.
    const std::string printed = pipe_output(
        "cd " + shell_quoted(dir) + " && sh " +
        shell_quoted(source_dir() + "/share/kovris-print") + " " +
        shell_quoted(name) + " 'dots 50%.prn' 2>&1; echo status=$?");
    EXPECT_EQ(printed, "status=0\n");
    // The same 9-pin data (ESC K graphics at 60 dpi) as for the shipped
    // file under its own plain name.
    const std::string data = read_file(dir + "/dots 50%.prn");
    EXPECT_NE(data.find("\x1bK"), std::string::npos);
    EXPECT_EQ(data, plain_print);
    EXPECT_FALSE(file_exists(dir + "/dots 50.prn"));
  }
}

TEST(PdfScript, RefusesAMissingArgument) {
  const std::string said = pipe_output(
      "sh '" + source_dir() + "/share/kovris-pdf' 2>&1; echo status=$?");
  EXPECT_NE(said.find("usage: kovris-pdf FILE"), std::string::npos);
  EXPECT_NE(said.find("status=2"), std::string::npos);
}

}  // namespace
