// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// kovris pattern with a dish's diameter: every figure of the summary's
// lines, the feed's and the dish's as a whole, held to a value worked
// apart or to the figures it is made of; the options' refusals; and the
// dish's pattern plot read back by Ghostscript, librsvg and Poppler and
// measured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/readers.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLambda = 299792458.0 / 10000e6 * 1000;  // 10 GHz, mm

/// The 15 dB horn of the pattern tests, written by entry H.
void write_horn15(const std::string& dir) {
  const RunResult r =
      run_kovris(script('H', "10000 22.86 10.16 15\nn\nyes\n\nh15.ps"), dir);
  ASSERT_EQ(r.status, 0) << r.err;
}

/// The comment line of `out` that begins with `start`.
std::string line_of(const std::string& out, const std::string& start) {
  for (const std::string& l : split_lines(out))
    if (l.rfind(start, 0) == 0) return l;
  return "";
}

/// The numbers of `text` in order ("-3 dB" is -3: a minus is a sign
/// before a digit after a blank; digits after a letter, as in "f/D", are
/// a word's).
std::vector<double> numbers(const std::string& text) {
  std::vector<double> v;
  for (std::size_t i = 0; i < text.size();) {
    const bool sign = text[i] == '-' && i + 1 < text.size() &&
                      std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                      (i == 0 || text[i - 1] == ' ');
    if (sign || (std::isdigit(static_cast<unsigned char>(text[i])) &&
                 (i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]))))) {
      char* end = nullptr;
      v.push_back(std::strtod(text.c_str() + i, &end));
      i = end - text.c_str();
    } else {
      ++i;
    }
  }
  return v;
}

std::vector<std::string> done_when(std::vector<std::string> more) {
  std::vector<std::string> args = {"pattern", "h15.ps", "--fd", "0.5", "--dish", "600"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(DishWholeCommand, EveryFigureOfTheSummaryLines) {
  const std::string dir = make_temp_dir();
  write_horn15(dir);
  const RunResult r = run_kovris_with(
      done_when({"--surface-rms", "0.5", "--elevation", "0", "--receiver-nf", "0.4",
                 "--line-loss", "0.2"}),
      "", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  // The feed's lines. f/D 0.5: rim 2 atan(1 / 2) = 53.130 deg, space
  // attenuation 20 log10((1 + cos 53.13) / 2) = 20 log10(0.8) = -1.938 dB;
  // the edge taper is the rim's level plus that.
  EXPECT_EQ(line_of(r.out, "# f/D"), "# f/D 0.500: rim angle 53.1 deg from the focus");
  const std::vector<double> rim = numbers(line_of(r.out, "# level at the rim"));
  const std::vector<double> taper = numbers(line_of(r.out, "# edge taper"));
  ASSERT_EQ(rim.size(), 2u);
  ASSERT_EQ(taper.size(), 3u);
  EXPECT_NEAR(taper[0], -1.94, 1e-9);
  EXPECT_NEAR(taper[1], rim[0] - 1.938, 0.011);
  EXPECT_NEAR(taper[2], rim[1] - 1.938, 0.011);
  // The phase centres: each in wavelengths is its mm over 29.979 mm, the
  // mean is the planes' mean, and that mean goes at the focus. The -3 and
  // -10 dB widths are the 15 dB horn's of the pattern tests (28.5 / 32.9
  // and 97.1 / 76.3 deg, worked there from the aperture field).
  const std::vector<double> pc = numbers(line_of(r.out, "# phase centre"));
  ASSERT_EQ(pc.size(), 8u);
  EXPECT_NEAR(pc[3], pc[2] / kLambda, 6e-4);
  EXPECT_NEAR(pc[5], pc[4] / kLambda, 6e-4);
  EXPECT_NEAR(pc[6], (pc[2] + pc[4]) / 2, 0.006);
  EXPECT_NEAR(pc[7], pc[6] / kLambda, 6e-4);
  EXPECT_EQ(line_of(r.out, "# at the focus"),
            "# at the focus: the mean phase centre, " + line_of(r.out, "# phase centre").substr(
                line_of(r.out, "# phase centre").find("mean ") + 5, 5) + " mm inside the mouth");
  EXPECT_EQ(numbers(line_of(r.out, "# -3 dB beamwidth")), (std::vector<double>{-3, 28.5, 32.9}));
  EXPECT_EQ(numbers(line_of(r.out, "# -10 dB beamwidth")), (std::vector<double>{-10, 97.1, 76.3}));
  // The aperture efficiency is the product of its factors (each to two
  // decimals), and the dish's gain 10 log10(eta (pi D / lambda)^2): 34.241
  // dBi for this horn (worked by a python3 script of the feed room's tests).
  const std::vector<double> eff = numbers(line_of(r.out, "# efficiency"));
  ASSERT_EQ(eff.size(), 5u);
  EXPECT_NEAR(eff[0] * eff[1] * eff[2] * eff[3], eff[4], 0.012);
  const std::vector<double> dish = numbers(line_of(r.out, "# dish 600 mm"));
  ASSERT_GE(dish.size(), 3u);
  EXPECT_NEAR(dish[1], 34.24, 1e-9);
  EXPECT_NEAR(dish[1], 10 * std::log10(eff[4] * std::pow(kPi * 600 / kLambda, 2)), 0.04);

  // The dish's own pattern: the whole -3 dB widths of a direct 2-D
  // integral of the reflected aperture field, 3.355 deg in the E-plane and
  // 3.572 in the H-plane; a tapered aperture's first null beyond the
  // uniform one's asin(3.8317 lambda / (pi D)) = 3.49 deg, and its
  // sidelobe under the uniform one's -17.57 dB.
  const std::string pattern = line_of(r.out, "# dish pattern: ");
  const std::vector<double> p = numbers(pattern);
  ASSERT_EQ(p.size(), 9u) << pattern;  // -3, then E, H beamwidth, nulls, lobes
  EXPECT_NEAR(p[1], 3.355, 0.011);
  EXPECT_NEAR(p[2], 3.572, 0.011);
  const double uniform_null = std::asin(3.8317 * kLambda / (kPi * 600)) * 180 / kPi;
  EXPECT_GT(p[3], uniform_null);
  EXPECT_GT(p[4], uniform_null);
  EXPECT_LT(std::fmax(p[5], p[7]), -17.57);
  EXPECT_GT(p[6], p[3]);
  EXPECT_GT(p[8], p[4]);

  // The surface: 4.3429 (4 pi 0.5 / 29.979)^2 = 0.1908 dB; the gain left is
  // the dish's less that.
  const std::vector<double> surface = numbers(line_of(r.out, "# surface 0.5 mm rms"));
  ASSERT_EQ(surface.size(), 3u);
  EXPECT_NEAR(surface[1], 0.19, 1e-9);
  EXPECT_NEAR(surface[2], dish[1] - 0.1908, 0.006);

  // At the horizon the spill past the rim lies half below it, whatever the
  // feed: T2 = 290 (1 - spillover) / 2, and T1 adds 10 K times the rest.
  const std::string noise = line_of(r.out, "# noise at 0 deg elevation (sky 10 K, ground 290 K)");
  const std::vector<double> n = numbers(noise);
  ASSERT_EQ(n.size(), 5u) << noise;  // 0, 10, 290, T1, T2
  EXPECT_NEAR(n[4], 290 * (1 - eff[0]) / 2, 0.75);
  EXPECT_NEAR(n[3], n[4] + 10 * (1 - n[4] / 290), 0.06);

  // The system at the receiver: NF 0.4 dB is 27.979 K; through 0.2 dB of
  // line (L = 1.04713) T1 / L + 290 (1 - 1/L) + 27.979; G/T the gain less
  // the surface's and the line's loss, less 10 log10(T).
  const std::vector<double> sys = numbers(line_of(r.out, "# system "));
  ASSERT_EQ(sys.size(), 2u);
  const double loss = std::pow(10, 0.02);
  EXPECT_NEAR(sys[0], n[3] / loss + 290 * (1 - 1 / loss) + 27.979, 0.06);
  EXPECT_NEAR(sys[1], surface[2] - 0.2 - 10 * std::log10(sys[0]), 0.006);
}

TEST(DishWholeCommand, TheNoiseAtTheZenithAndTheOptionsThatTurnIt) {
  const std::string dir = make_temp_dir();
  write_horn15(dir);
  // With the ground at 0 K the antenna sees only the sky's share; with the
  // sky at 0 K only the ground's, which is T2 alone.
  const RunResult cold = run_kovris_with(
      done_when({"--elevation", "90", "--ground-temp", "0", "--sky-temp", "100"}), "", dir);
  ASSERT_EQ(cold.status, 0) << cold.err;
  const std::vector<double> c =
      numbers(line_of(cold.out, "# noise at 90 deg elevation (sky 100 K, ground 0 K)"));
  ASSERT_EQ(c.size(), 5u);  // 90, 100, 0, T1, T2
  EXPECT_NEAR(c[4], 0, 1e-9);
  const RunResult warm = run_kovris_with(
      done_when({"--elevation", "90", "--sky-temp", "0", "--e-plane", "horizontal",
                 "--receiver-temp", "50"}),
      "", dir);
  ASSERT_EQ(warm.status, 0) << warm.err;
  const std::string line =
      line_of(warm.out, "# noise at 90 deg elevation (sky 0 K, ground 290 K, E-plane horizontal)");
  const std::vector<double> w = numbers(line);
  ASSERT_EQ(w.size(), 5u) << warm.out;
  EXPECT_NEAR(w[3], w[4], 1e-9);
  // The shares add up: ground share g = T2 / 290 and sky share 1 - g.
  EXPECT_NEAR(c[3], 100 * (1 - w[4] / 290), 0.06);
  const std::vector<double> sys = numbers(line_of(warm.out, "# system "));
  ASSERT_EQ(sys.size(), 2u);
  EXPECT_NEAR(sys[0], w[3] + 50, 0.06);
  // Without a receiver no system line; without the options none of theirs.
  EXPECT_EQ(line_of(cold.out, "# system "), "");
  const RunResult bare = run_kovris_with(done_when({}), "", dir);
  EXPECT_NE(line_of(bare.out, "# dish pattern: "), "");
  for (const char* start : {"# surface", "# noise", "# system"})
    EXPECT_EQ(line_of(bare.out, start), "") << start;
}

TEST(DishWholeCommand, RefusalsInOneLineWithStatusTwo) {
  const std::string dir = make_temp_dir();
  write_horn15(dir);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {done_when({"--elevation", "91"}), "--elevation must be from 0 to 90 degrees, not '91'"},
      {done_when({"--elevation", "-1"}), "--elevation must be from 0 to 90 degrees, not '-1'"},
      {done_when({"--elevation", "30", "--sky-temp", "-4"}),
       "--sky-temp must be from 0 to 1000000 K, not '-4'"},
      {done_when({"--elevation", "30", "--ground-temp", "-1"}),
       "--ground-temp must be from 0 to 1000000 K, not '-1'"},
      {done_when({"--elevation", "30", "--receiver-temp", "-1"}),
       "--receiver-temp must be from 0 to 1000000 K, not '-1'"},
      {done_when({"--elevation", "30", "--receiver-nf", "-0.1"}),
       "--receiver-nf must be from 0 to 100 dB, not '-0.1'"},
      {done_when({"--elevation", "30", "--receiver-nf", "1", "--line-loss", "-1"}),
       "--line-loss must be from 0 to 100 dB, not '-1'"},
      {done_when({"--surface-rms", "-0.1"}), "--surface-rms must be from 0 to 1000 mm, not '-0.1'"},
      {done_when({"--surface-rms", "x"}), "--surface-rms needs a number, not 'x'"},
      {done_when({"--elevation", "30", "--e-plane", "up"}),
       "--e-plane is vertical or horizontal, not 'up'"},
      {done_when({"--sky-temp", "5"}), "--sky-temp needs the dish's --elevation"},
      {done_when({"--receiver-nf", "0.4"}), "--receiver-nf needs the dish's --elevation"},
      {done_when({"--elevation", "30", "--receiver-nf", "0.4", "--receiver-temp", "30"}),
       "--receiver-temp and --receiver-nf name two receivers; give one"},
      {done_when({"--elevation", "30", "--line-loss", "0.3"}),
       "--line-loss needs the receiver's --receiver-temp or --receiver-nf"},
      {{"pattern", "h15.ps", "--fd", "0.5", "--elevation", "30"},
       "--elevation needs the dish's --dish"},
      {{"pattern", "h15.ps", "--fd", "0.5", "--dish-plot", "d.svg"},
       "--dish-plot needs the dish's --dish"},
      {done_when({"--dish-plot", "d.txt"}),
       "--dish-plot needs a file ending in .ps, .eps, .pdf or .svg, not 'd.txt'"},
      {done_when({"--dish-plot", "d.svg", "--plot", "d.svg"}),
       "--dish-plot and --plot name one file 'd.svg'; each plot needs a file of its own"},
      {done_when({"--dish-plot", "h15.ps"}),
       "--dish-plot 'h15.ps' is the template being read; the plot needs a file of its own"},
  };
  for (const Case& c : cases) {
    const RunResult r = run_kovris_with(c.args, "", dir);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_EQ(r.err, "kovris pattern: " + c.message + "\n");
  }
  EXPECT_FALSE(file_exists(dir + "/d.svg"));
  // A plot that cannot be written is a failure, status 1, after the table.
  const RunResult nowhere =
      run_kovris_with(done_when({"--dish-plot", dir + "/no/such/folder/d.svg"}), "", dir);
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_NE(nowhere.out.find("# dish pattern: "), std::string::npos);
  EXPECT_EQ(nowhere.err.rfind("kovris pattern: cannot open the plot file '" + dir +
                                  "/no/such/folder/d.svg' for writing: ",
                              0),
            0u)
      << nowhere.err;
  // In inches the surface's limit is in inches, and its line too.
  const RunResult in = run_kovris_with(
      {"pattern", "h15.ps", "--fd", "0.5", "--dish", "23.622", "--inches", "--surface-rms",
       "0.02"},
      "", dir);
  ASSERT_EQ(in.status, 0) << in.err;
  // 0.508 mm: 4.3429 (4 pi 0.508 / 29.979)^2 = 0.197 dB.
  EXPECT_EQ(line_of(in.out, "# surface 0.02 inches rms: Ruze loss 0.20 dB").empty(), false)
      << in.out;
}

TEST(DishWholeCommand, TheDishPlotInEachFormIsTrueToSize) {
  const std::string dir = make_temp_dir();
  write_horn15(dir);
  for (const char* name : {"d.ps", "D.SVG", "d.pdf"}) {
    const RunResult r = run_kovris_with(done_when({"--dish-plot", name}), "", dir);
    ASSERT_EQ(r.status, 0) << r.err;
  }
  const Rendering gs = render_bbox(dir + "/d.ps");
  ASSERT_TRUE(gs.ok) << gs.messages;
  ASSERT_EQ(gs.pages.size(), 1u);
  // The frame, as the feed's pattern plot has it.
  for (const char* name : {"d.ps", "D.SVG", "d.pdf"}) expect_plot_frame_true_to_size(dir + "/" + name);
  // The words as Poppler reads them: the figures of the summary's line.
  ASSERT_EQ(std::system(("pdftotext '" + dir + "/d.pdf' '" + dir + "/d.txt'").c_str()), 0);
  const std::string words = read_file(dir + "/d.txt");
  const RunResult r = run_kovris_with(done_when({}), "", dir);
  const std::vector<double> p = numbers(line_of(r.out, "# dish pattern: "));
  ASSERT_EQ(p.size(), 9u);
  char beams[80];
  std::snprintf(beams, sizeof beams, "-3 dB beamwidth E %.2f deg, H %.2f deg", p[1], p[2]);
  for (const std::string& w :
       {std::string("Far-field pattern of the dish"), std::string("600 mm dish, f/D 0.500, 10000 MHz"),
        std::string("peak 34.24 dBi"), std::string(beams), std::string("E-plane"),
        std::string("H-plane"), std::string("angle off the dish's axis, degrees")})
    EXPECT_NE(words.find(w), std::string::npos) << w << "\n" << words;
  // The angle scale runs to ten of the wider beam: its last tick is the
  // largest multiple of the tick step within 35.7 deg.
  EXPECT_NE(words.find("35"), std::string::npos);
}

}  // namespace
