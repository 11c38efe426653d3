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

namespace {

std::string output_of(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

/// Each page's drawn extent (points) on the file's own page.
std::vector<std::vector<double>> page_boxes(const std::string& file) {
  const std::string text = output_of(
      "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox '" + file + "' 2>&1");
  std::vector<std::vector<double>> boxes;
  const char* key = "%%HiResBoundingBox:";
  for (std::size_t p = text.find(key); p != std::string::npos;
       p = text.find(key, p + 1)) {
    double a, b, c, d;
    if (std::sscanf(text.c_str() + p + std::strlen(key), "%lf %lf %lf %lf", &a,
                    &b, &c, &d) == 4)
      boxes.push_back({a, b, c, d});
  }
  return boxes;
}

TEST(PdfScript, TheTwoPageHornTemplateKeepsItsTrueSize) {
  const std::string dir = make_temp_dir();
  // The 20 dB horn at 10 GHz takes two pages.
  RunResult r = run_kovris(
      script('H', "10000\n22.86\n10.16\n20\nn\ny\nhorn for the PDF test\nh20.ps"),
      dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string ps = dir + "/h20.ps";
  ASSERT_TRUE(file_exists(ps));
  const std::string said = output_of("sh '" + source_dir() +
                                     "/share/kovris-pdf' '" + ps + "' 2>&1");
  EXPECT_NE(said.find("h20.pdf"), std::string::npos) << said;
  const std::string pdf = dir + "/h20.pdf";
  ASSERT_TRUE(file_exists(pdf)) << said;

  const auto from_ps = page_boxes(ps);
  const auto from_pdf = page_boxes(pdf);
  ASSERT_EQ(from_ps.size(), 2u);
  ASSERT_EQ(from_pdf.size(), from_ps.size());
  // The same drawing, in the same place, to a hundredth of a millimetre.
  const double tolerance = 0.01 * kPointsPerMM;
  for (std::size_t page = 0; page < from_ps.size(); ++page)
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(from_pdf[page][k], from_ps[page][k], tolerance)
          << "page " << page + 1 << " coordinate " << k;
}

TEST(PdfScript, RefusesAMissingArgument) {
  const std::string said =
      output_of("sh '" + source_dir() + "/share/kovris-pdf' 2>&1; echo status=$?");
  EXPECT_NE(said.find("usage: kovris-pdf FILE"), std::string::npos);
  EXPECT_NE(said.find("status=2"), std::string::npos);
}

}  // namespace
