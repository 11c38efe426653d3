#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>

#include "horn/horn.h"
#include "console/console.h"
#include "console/units.h"

namespace {

std::string temp_file() {
  char name[] = "/tmp/kovris-horn-XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  return name;
}

std::string read(const std::string& path) {
  std::ifstream f(path);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

int count(const std::string& hay, const std::string& needle) {
  int n = 0;
  for (auto p = hay.find(needle); p != std::string::npos;
       p = hay.find(needle, p + 1))
    ++n;
  return n;
}

/// Writes the template of `h` and returns the file and the error stream.
std::string write(Horn& h, std::string* err = nullptr) {
  const std::string path = temp_file();
  std::istringstream in("\ndescription\n" + path + "\n");
  std::ostringstream out, e;
  Console con(in, out, e);
  h.PS_template(con);
  if (err) *err = e.str();
  const std::string text = read(path);
  // Every template written is also run through Ghostscript: it must draw
  // without a PostScript error (true size is checked on the same writer by
  // the dialogue tests).
  const std::string render = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox '" +
                             path + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(render.c_str()), 0) << "Ghostscript failed on " << path;
  std::remove(path.c_str());
  return text;
}

/// The 20 dB optimum horn at 10000 MHz on WR-90, laid out flat.
Horn twenty() {
  reset_units();
  std::istringstream in("10000 22.86 10.16 20\n");
  std::ostringstream out, err;
  Console con(in, out, err);
  Horn h;
  h.get_freq(con);
  h.get_wg(con);
  h.lookup(con);
  h.simple_gain();
  h.horn_angles();
  h.horn_calcgain(con);
  h.horn_phasecenters(con);
  h.coords();
  return h;
}

TEST(HornTemplate, HeightOfExactly260MillimetresTakesTwoPages) {
  Horn h = twenty();
  // Move the far mouth corner so that the pattern is 260 mm tall, or just
  // less.
  h.outer[4].y(h.outer[0].y() - 260.0);
  ASSERT_EQ(h.outer[0].y() - h.outer[4].y(), 260.0);
  Horn tall = h;
  const std::string two = write(tall);
  EXPECT_EQ(count(two, "showpage"), 2);
  EXPECT_EQ(count(two, "\ngsave showpage grestore\n"), 1);
  h.outer[4].y(h.outer[0].y() - 259.99);
  EXPECT_EQ(count(write(h), "showpage"), 1);
}

TEST(HornTemplate, PhaseCentreWithoutValueIsSaidInWords) {
  Horn h = twenty();
  h.H_phase_center = std::numeric_limits<double>::quiet_NaN();
  const std::string ps = write(h);
  EXPECT_NE(ps.find("\n%   H-Plane phase center is " +
                    std::string(kNoPhaseCenter) + "\n"),
            std::string::npos);
  EXPECT_EQ(ps.find("nan"), std::string::npos);
  // The 3 digits set for the phase centres still hold: the waveguide line
  // sets 4 after them.
  EXPECT_NE(ps.find("% Waveguide size is 22.86  mm.   x 10.16  mm.  \n"),
            std::string::npos);
}

TEST(HornTemplate, TwoPageLayoutLeavesTheHPlanePlateInTheRecord) {
  Horn h = twenty();
  write(h);
  EXPECT_EQ(h.inner[1].x(), h.H_wg);
  EXPECT_EQ(h.inner[1].y(), 0.0);
  EXPECT_DOUBLE_EQ(h.outer[0].x(), -(h.H_aperture - h.H_wg) * 0.5);
  EXPECT_EQ(h.outer[0].y(), h.H_side);
  EXPECT_DOUBLE_EQ(h.outer[1].x() - h.outer[0].x(), h.H_aperture);
}

TEST(HornTemplate, DescriptionWithParenthesesStaysAComment) {
  Horn h = twenty();
  std::string err;
  const std::string ps = write(h, &err);
  EXPECT_NE(ps.find("\n%description%\n"), std::string::npos);
  EXPECT_EQ(err, "");
}

}  // namespace
