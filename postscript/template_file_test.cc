#include "postscript/template_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "console/console.h"
#include "console/test_support.h"

namespace {

TEST(TemplateSkeleton, WritesTheSharedLines) {
  std::ostringstream os;
  write_unit_procs(os, true);
  write_unit_procs(os, false);
  write_printer_correction(os);
  write_description(os, "");
  write_description(os, "my horn\rshowpage");
  write_description(os, "my dish\fshowpage");
  write_origin(os, Point(50, 260));
  write_label_font(os);
  EXPECT_EQ(os.str(),
            "/mm { 2.834646 mul } def\n/in { 72 mul } def\n"
            "/in { 72 mul } def\n/mm { 2.834646 mul } def\n"
            "%\n% 100% scaling factors - change for printer correction\n"
            "1.0 1.0 scale \n%\n"
            "%%\n"
            "%my horn showpage%\n"
            "%my dish showpage%\n"
            "50 mm 260 mm translate\n"
            "/Helvetica-Bold findfont\n14 scalefont\nsetfont\n");
}

TEST(TemplateSkeleton, PostScriptStringsStayBalanced) {
  EXPECT_EQ(ps_string("gain (not estimable)"), "gain \\(not estimable\\)");
  EXPECT_EQ(ps_string("a\\b)"), "a\\\\b\\)");
}

TEST(OpenTemplate, AsksDescriptionAndNameAndOpens) {
  char dir[] = "/tmp/kovris-ps-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string name = std::string(dir) + "/t.ps";
  Dialogue d("es\nA test horn\n" + name + " rest\n");
  std::string descriptor;
  std::ofstream file;
  EXPECT_TRUE(open_template(d.con, kHornTemplate, descriptor, file));
  EXPECT_EQ(descriptor, "A test horn");
  EXPECT_EQ(d.out.str(),
            " Horn description line: "
            "File name for horn template (should be .PS ): ");
  EXPECT_TRUE(file.is_open());
  file.close();
  std::remove(name.c_str());
  rmdir(dir);
}

TEST(OpenTemplate, ANameThatCannotBeOpenedIsReported) {
  for (const std::string& name :
       {std::string("/nonexistent-dir-kovris/x.ps"), std::string(1100, 'x')}) {
    Dialogue d("\n\n" + name + "\n");
    std::string descriptor;
    std::ofstream file;
    EXPECT_FALSE(open_template(d.con, kDishTemplate, descriptor, file));
    EXPECT_FALSE(file.is_open());
    const std::string e = d.err.str();
    EXPECT_EQ(e.substr(e.size() - 34), "Cannot open output file for output");
  }
}

TEST(OffSheet, SaysBySideHowFarTheDrawingRunsOff) {
  EXPECT_EQ(off_sheet_warning({10, 200, 10, 270}), "");
  EXPECT_EQ(off_sheet_warning({-5, 200, 10, 300}),
            "Warning: the drawing runs off a sheet that fits both A4 and US "
            "Letter (210 by 279.4 mm), by 5.0 mm on the left and 20.6 mm at "
            "the top.");
  EXPECT_NE(off_sheet_warning({0, 220, 0, 10}, "Scale it.").find(
                "10.0 mm on the right. Scale it."),
            std::string::npos);
}

}  // namespace
