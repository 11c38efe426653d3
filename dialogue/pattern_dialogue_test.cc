// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The `kovris pattern` command of the built program: from templates the
// design entries write and from dimensions on the command line, its table
// and summary, its refusals, and the plots it draws, read back by
// Ghostscript, librsvg and Poppler and measured.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/readers.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

/// Runs entry H for the 15 dB horn at 10 GHz on WR-90 and writes its
/// template as `name` in `dir`.
void write_horn15(const std::string& dir, const std::string& name) {
  const RunResult r =
      run_kovris(script('H', "10000 22.86 10.16 15\nn\nyes\n\n" + name), dir);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(file_exists(dir + "/" + name));
}

struct Table {
  std::vector<std::vector<double>> rows;  // angle, E, H
  std::vector<std::string> comments;
  std::string comment(const std::string& start) const {
    for (const std::string& c : comments)
      if (c.rfind(start, 0) == 0) return c;
    return "";
  }
};

/// Every line a comment or three numbers, as gnuplot reads them.
Table parse_table(const std::string& out) {
  Table t;
  for (const std::string& line : split_lines(out)) {
    if (line.rfind("#", 0) == 0) {
      t.comments.push_back(line);
      continue;
    }
    std::istringstream in(line);
    std::vector<double> v(3);
    std::string extra;
    EXPECT_TRUE(in >> v[0] >> v[1] >> v[2]) << line;
    EXPECT_FALSE(in >> extra) << line;
    t.rows.push_back(v);
  }
  return t;
}

/// The aperture integral of one plane by the trapezoidal rule on 20001
/// points, written out here on its own: the amplitude across the plane
/// (cos(pi x / W) or uniform) with the quadratic phase k x^2 / (2 rho),
/// times (1 + cos theta) / 2, in dB relative to boresight.
double trapezoid_db(double mhz, double W, bool cosine, double rho, double deg) {
  const double k = 2 * kPi / (299792456.0 / mhz / 1000.0);
  auto f = [&](double theta) {
    const int n = 20000;
    std::complex<double> sum = 0;
    for (int i = 0; i <= n; ++i) {
      const double x = -W / 2 + W * i / n;
      const double amp = (cosine ? std::cos(kPi * x / W) : 1.0) * (i == 0 || i == n ? 0.5 : 1);
      sum += amp * std::polar(1.0, -k * x * x / (2 * rho) + k * x * std::sin(theta));
    }
    return std::abs(sum) * (1 + std::cos(theta)) / 2;
  };
  return 20 * std::log10(f(deg * kPi / 180) / f(0));
}

/// The numbers of a line, in order.
std::vector<double> numbers_in(const std::string& line) {
  std::vector<double> v;
  const std::regex number(R"(-?\d+(\.\d+)?)");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
       it != std::sregex_iterator(); ++it)
    v.push_back(std::stod(it->str()));
  return v;
}

TEST(PatternCommand, FifteenDbHornFromItsTemplate) {
  const std::string dir = make_temp_dir();
  write_horn15(dir, "h15.ps");
  const RunResult r =
      run_kovris_with({"pattern", "h15.ps", "--fd", "0.5", "--plot", "p.svg"}, "", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const Table t = parse_table(r.out);
  ASSERT_EQ(t.rows.size(), 91u);
  // The template's 37.47 by 78.81 by 58.38 mm on 22.86 by 10.16 mm:
  // rho_H = L A / (A - a), rho_E = L B / (B - b).
  const double rho_h = 37.47 * 78.81 / (78.81 - 22.86);
  const double rho_e = 37.47 * 58.38 / (58.38 - 10.16);
  int compared = 0;
  for (const auto& row : t.rows) {
    EXPECT_EQ(row[0], static_cast<double>(&row - &t.rows[0]));
    if (static_cast<int>(row[0]) % 6 != 0) continue;
    const double e = trapezoid_db(10000, 58.38, false, rho_e, row[0]);
    const double h = trapezoid_db(10000, 78.81, true, rho_h, row[0]);
    if (e > -25) {
      EXPECT_NEAR(row[1], e, 0.02) << row[0];
      ++compared;
    }
    if (h > -25) {
      EXPECT_NEAR(row[2], h, 0.02) << row[0];
      ++compared;
    }
  }
  EXPECT_GE(compared, 20);
  EXPECT_TRUE(std::regex_match(t.comment("# -3 dB beamwidth:"),
                               std::regex(R"(# -3 dB beamwidth: E \d+\.\d deg, H \d+\.\d deg)")));
  EXPECT_TRUE(std::regex_match(t.comment("# -10 dB beamwidth:"),
                               std::regex(R"(# -10 dB beamwidth: E \d+\.\d deg, H \d+\.\d deg)")));
  EXPECT_EQ(t.comment("# f/D"), "# f/D 0.500: rim angle 53.1 deg from the focus");
  EXPECT_NE(t.comment("# level at the rim: E -"), "");
  EXPECT_NE(t.comment("# edge taper with space attenuation -1.94 dB: E -"), "");
  // The figures worked by an independent quadrature of the aperture field
  // (shell/horn_feed_test.cc).
  EXPECT_EQ(t.comment("# phase centre"),
            "# phase centre (fit 0 to 53.1 deg): E 33.18 mm (1.107 wavelengths) "
            "inside the mouth, H 31.67 mm (1.056), mean 32.43 mm (1.082)");
  EXPECT_EQ(t.comment("# at the focus"),
            "# at the focus: the mean phase centre, 32.43 mm inside the mouth");
  EXPECT_EQ(t.comment("# efficiency:"),
            "# efficiency: spillover 0.87, illumination 0.80, phase 0.97, "
            "polarisation 0.98, aperture 0.67");
  // The -3 dB beamwidths agree with where the table's levels cross -3 dB.
  double e3 = 0, h3 = 0;
  for (std::size_t i = 1; i < t.rows.size(); ++i) {
    const auto& a = t.rows[i - 1];
    const auto& b = t.rows[i];
    if (!e3 && b[1] <= -3) e3 = 2 * (a[0] + (a[1] + 3) / (a[1] - b[1]));
    if (!h3 && b[2] <= -3) h3 = 2 * (a[0] + (a[2] + 3) / (a[2] - b[2]));
  }
  std::smatch m;
  const std::string bw = t.comment("# -3 dB beamwidth:");
  ASSERT_TRUE(std::regex_search(bw, m, std::regex(R"(E ([\d.]+) deg, H ([\d.]+) deg)")));
  EXPECT_NEAR(std::stod(m[1]), e3, 0.2);
  EXPECT_NEAR(std::stod(m[2]), h3, 0.2);
  EXPECT_TRUE(file_exists(dir + "/p.svg"));
}

TEST(PatternCommand, TheSameHornByItsDimensionsAndByAStandardGuide) {
  const std::string dir = make_temp_dir();
  write_horn15(dir, "h15.ps");
  const RunResult from_template = run_kovris_with({"pattern", "h15.ps"}, "", dir);
  ASSERT_EQ(from_template.status, 0);
  const std::string table = from_template.out.substr(from_template.out.find("\n0.00 "));
  for (const char* guide : {"22.86,10.16", "WR90", "WR-90", "wr-90", "Wr90"}) {
    const RunResult r = run_kovris_with(
        {"pattern", "--freq", "10000", "--guide", guide, "--horn", "78.81,58.38,37.47"});
    ASSERT_EQ(r.status, 0) << guide << r.err;
    EXPECT_EQ(r.out.substr(r.out.find("\n0.00 ")), table) << guide;
  }
  // GNU-style "--option=value" too.
  const RunResult eq = run_kovris_with(
      {"pattern", "--freq=10000", "--guide=WR90", "--horn=78.81,58.38,37.47"});
  ASSERT_EQ(eq.status, 0) << eq.err;
  EXPECT_EQ(eq.out.substr(eq.out.find("\n0.00 ")), table);
}

TEST(PatternCommand, InchesAreReadAsInches) {
  const RunResult mm = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "22.86,10.16", "--horn", "78.74,58.42,38.1"});
  const RunResult in = run_kovris_with({"pattern", "--inches", "--freq", "10000", "--guide",
                                        "0.9,0.4", "--horn", "3.1,2.3,1.5"});
  ASSERT_EQ(mm.status, 0) << mm.err;
  ASSERT_EQ(in.status, 0) << in.err;
  // The same horn: every line the same but those that give lengths, which
  // are in inches (the header's the figures typed).
  const std::string mm_header =
      "# 10000 MHz, waveguide 22.86 mm x 10.16 mm, aperture H 78.74 mm x E 58.42 mm, "
      "axial length 38.1 mm\n";
  const std::string in_header =
      "# 10000 MHz, waveguide 0.9 inches x 0.4 inches, aperture H 3.1 inches x E 2.3 "
      "inches, axial length 1.5 inches\n";
  std::string expected = mm.out;
  ASSERT_NE(expected.find(mm_header), std::string::npos) << mm.out.substr(0, 300);
  expected.replace(expected.find(mm_header), mm_header.size(), in_header);
  const std::string mm_centre = parse_table(mm.out).comment("# phase centre");
  const std::string in_centre = parse_table(in.out).comment("# phase centre");
  ASSERT_NE(in_centre, "") << in.out;
  expected.replace(expected.find(mm_centre), mm_centre.size(), in_centre);
  EXPECT_EQ(in.out, expected);
  // The phase centres' figures: the mm run's (0.01 mm) over 25.4 to the
  // inch run's 0.0001 inch, the wavelengths the same.
  const std::vector<double> a = numbers_in(mm_centre), b = numbers_in(in_centre);
  // The fit ranges (E 0 to 48.1, H 0 to 37.6 degrees), then E, H and mean.
  ASSERT_EQ(a.size(), 10u) << mm_centre;
  ASSERT_EQ(b.size(), 10u) << in_centre;
  for (std::size_t k : {4u, 6u, 8u}) {
    EXPECT_NEAR(b[k] * 25.4, a[k], 0.005 + 0.00005 * 25.4) << in_centre;
    EXPECT_EQ(b[k + 1], a[k + 1]) << in_centre;
  }
  EXPECT_EQ(in_centre.find(" mm"), std::string::npos) << in_centre;
  // A named guide keeps its own sides whatever unit the numbers are in.
  const RunResult named = run_kovris_with(
      {"pattern", "--inches", "--freq", "10000", "--guide", "WR-90", "--horn", "3.1,2.3,1.5"});
  ASSERT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(named.out, in.out);
}

TEST(PatternCommand, StepAndLastAngle) {
  struct Case { std::vector<std::string> opts; std::size_t rows; double last; };
  const Case cases[] = {{{"--step", "2"}, 46, 90},
                        {{"--step", "0.5", "--to", "10"}, 21, 10},
                        {{"--to", "180"}, 181, 180},
                        {{"--to", "0"}, 1, 0},
                        {{"--step", "7", "--to", "30"}, 5, 28}};
  for (const Case& c : cases) {
    std::vector<std::string> args = {"pattern", "--freq", "10000", "--guide", "WR90",
                                     "--horn", "78.81,58.38,37.47"};
    args.insert(args.end(), c.opts.begin(), c.opts.end());
    const RunResult r = run_kovris_with(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const Table t = parse_table(r.out);
    ASSERT_EQ(t.rows.size(), c.rows) << c.opts[1];
    EXPECT_EQ(t.rows.back()[0], c.last);
  }
}

TEST(PatternCommand, ConicalHornsFromEntriesCAndG) {
  const std::string dir = make_temp_dir();
  ASSERT_EQ(run_kovris(script('C', "10000\n20 100\nL\n150\nYes\ncone\nc.ps"), dir).status, 0);
  ASSERT_EQ(run_kovris(script('G', "10000\n20\n20\ny\n\ng.ps"), dir).status, 0);
  for (const char* name : {"c.ps", "g.ps"}) {
    const RunResult r = run_kovris_with({"pattern", name, "--fd", "0.4"}, "", dir);
    ASSERT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_NE(r.out.find("# far-field patterns of a conical horn\n"), std::string::npos);
    const Table t = parse_table(r.out);
    EXPECT_EQ(t.rows.size(), 91u);
    EXPECT_TRUE(std::regex_match(
        t.comment("# efficiency:"),
        std::regex(R"(# efficiency: spillover 0\.\d\d, illumination 0\.\d\d, phase (0\.\d\d|1\.00), polarisation (0\.\d\d|1\.00), aperture 0\.\d\d)")))
        << name << "\n" << r.out;
  }
  // The template of entry C holds the cone given to it.
  const RunResult c = run_kovris_with({"pattern", "c.ps"}, "", dir);
  EXPECT_NE(c.out.find("circular waveguide 20 mm, aperture diameter 100 mm, axial "
                       "length 150 mm"),
            std::string::npos)
      << c.out;
  const RunResult given = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "20", "--cone", "100,150"});
  ASSERT_EQ(given.status, 0) << given.err;
  EXPECT_EQ(given.out, c.out);
}

TEST(PatternCommand, FeedHornOfEntryFForItsDish) {
  // The dish builder's path: entry F designs the feed for f/D 0.45 (at
  // 8 GHz on WR-90; at 10 GHz its mouth would be narrower than the guide),
  // the pattern command says how it lights that dish.
  const std::string dir = make_temp_dir();
  const RunResult f = run_kovris(script('F', "8000 22.86 10.16\n0.45\nn\ny\nfeed\nfeed.ps"), dir);
  ASSERT_EQ(f.status, 0) << f.err;
  const RunResult r = run_kovris_with({"pattern", "--fd", "0.45", "feed.ps"}, "", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const Table t = parse_table(r.out);
  EXPECT_EQ(t.comment("# f/D"), "# f/D 0.450: rim angle 58.1 deg from the focus");
  EXPECT_NE(t.comment("# efficiency: spillover 0."), "");
}

TEST(PatternCommand, PhaseCentresAndEfficienciesOfTheEntriesHornsAndOpenGuides) {
  // Worked once by a short python3 script, independently of the program:
  // each plane's far field by direct quadrature of the aperture field
  // (Simpson over the rectangular mouth; a 2-D polar grid of the TE11 field
  // over the round one, with J0 and J1 from their integral forms), unwrapped
  // and fitted with the power weights, Kildal's factors with the mean phase
  // centre at the focus, each checked against a 2-D aperture-plane integral
  // of the reflected field. E and H in mm, then spillover, illumination,
  // phase, polarisation, aperture.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    double e_mm, h_mm;
    double factors[5];
  };
  const Case cases[] = {
      {"entry E's H-plane sectoral horn",
       {"--guide", "WR90", "--horn", "60,10.16,50", "--fd", "0.5"},
       0.000, 18.908, {0.5879, 0.8684, 0.9664, 0.7821, 0.3859}},
      {"entry F's first estimate for f/D 0.5",
       {"--guide", "WR90", "--horn", "25.6922,22.0198,2.42721", "--fd", "0.5"},
       6.396, 1.143, {0.6270, 0.9420, 1.0000, 0.9868, 0.5829}},
      {"an open WR-90",
       {"--guide", "WR90", "--horn", "22.86,10.16,0", "--fd", "0.4"},
       0.000, 0.000, {0.7093, 0.9266, 1.0000, 0.9933, 0.6528}},
      {"entry C's cone",
       {"--guide", "20", "--cone", "100,150", "--fd", "0.4"},
       67.730, 49.780, {0.9929, 0.2481, 0.9109, 0.9310, 0.2089}},
      {"entry G's 20 dB cone",
       {"--guide", "20", "--cone", "132,155", "--fd", "0.5"},
       108.657, 91.016, {0.9843, 0.3353, 0.9047, 0.9315, 0.2781}},
      {"an open round guide of 23 mm",
       {"--guide", "23", "--cone", "23,0", "--fd", "0.4"},
       0.000, 0.000, {0.7709, 0.8920, 1.0000, 0.9960, 0.6849}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"pattern", "--freq", "10000"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = run_kovris_with(args);
    ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
    const Table t = parse_table(r.out);
    const std::vector<double> pc = numbers_in(t.comment("# phase centre (fit 0 to "));
    ASSERT_EQ(pc.size(), 8u) << c.what << "\n" << r.out;
    // 0, the range, E mm, E wavelengths, H mm, H wavelengths, mean mm, mean;
    // printed to 0.01 mm, and the script's round grid is coarse (0.01 mm).
    EXPECT_NEAR(pc[2], c.e_mm, 0.015) << c.what;
    EXPECT_NEAR(pc[4], c.h_mm, 0.015) << c.what;
    EXPECT_NEAR(pc[6], (c.e_mm + c.h_mm) / 2, 0.015) << c.what;
    EXPECT_NEAR(pc[3], c.e_mm / 29.9792456, 0.0006) << c.what;
    const std::vector<double> eff = numbers_in(t.comment("# efficiency: "));
    ASSERT_EQ(eff.size(), 5u) << c.what;
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(eff[i], c.factors[i], 0.006) << c.what << " " << i;
    EXPECT_EQ(r.out.find("BUG"), std::string::npos);
  }
}

TEST(PatternCommand, WhereTheEntriesRuleHasNoAnswerTheyAndThePatternCommandSayWhatHolds) {
  // Entry E on an H-plane sectoral horn (50 mm long, H 60 mm, E the guide's
  // 10.16 mm), and entry F's first estimate for f/D 0.5 at 10 GHz on WR-90
  // (H 25.69 on the 22.86 mm guide): the phase-centre rule has no answer in
  // a plane, and the entries say what holds, never that it is a bug. From
  // their templates the pattern command fits every plane (figures of the
  // table above; the templates keep 4 digits, hence 0.03 mm).
  const std::string dir = make_temp_dir();
  const RunResult e = run_kovris(script('E', "10000 22.86 10.16\n50 60 10.16\ny\nsectoral\ne.ps"), dir);
  ASSERT_EQ(e.status, 0) << e.err;
  EXPECT_NE(e.err.find(" \n\nNo flare in the E-plane: the phase front at the mouth is flat.\n\n"),
            std::string::npos)
      << e.err;
  const RunResult f = run_kovris(script('F', "10000 22.86 10.16\n0.5\nn\ny\nfeed\nf.ps"), dir);
  ASSERT_EQ(f.status, 0) << f.err;
  EXPECT_NE(f.err.find(" \n\nThe H-plane flare is outside the range of this phase-centre "
                       "rule,\nwhich cannot place its phase centre; kovris pattern gives it "
                       "from the\naperture field.\n\n"),
            std::string::npos)
      << f.err;
  for (const RunResult* r : {&e, &f}) {
    EXPECT_EQ(r->err.find("BUG"), std::string::npos) << r->err;
    EXPECT_EQ(r->out.find("BUG"), std::string::npos);
  }
  struct Case { const char* file; double e_mm, h_mm; };
  for (const Case& c : {Case{"e.ps", 0.000, 18.908}, Case{"f.ps", 6.396, 1.143}}) {
    const RunResult p = run_kovris_with({"pattern", c.file, "--fd", "0.5"}, "", dir);
    ASSERT_EQ(p.status, 0) << c.file << ": " << p.err;
    const std::vector<double> pc = numbers_in(parse_table(p.out).comment("# phase centre"));
    ASSERT_EQ(pc.size(), 8u) << p.out;
    EXPECT_NEAR(pc[2], c.e_mm, 0.03) << c.file;
    EXPECT_NEAR(pc[4], c.h_mm, 0.03) << c.file;
  }
}

TEST(PatternCommand, TheDishBuildersPathToFeedPlacementAndGain) {
  const std::string dir = make_temp_dir();
  write_horn15(dir, "h15.ps");
  // The 15 dB horn on a 600 mm dish of f/D 0.5: gain from the aperture
  // efficiency (python3 working as above, 0.6717: 34.241 dBi) and the
  // beamwidth of the dish's aperture lit by the feed (a J0 transform of the
  // independently integrated pattern: 3.459 deg).
  const RunResult mm = run_kovris_with({"pattern", "h15.ps", "--fd", "0.5", "--dish", "600"}, "", dir);
  ASSERT_EQ(mm.status, 0) << mm.err;
  EXPECT_EQ(parse_table(mm.out).comment("# dish"),
            "# dish 600 mm: gain 34.24 dBi, -3 dB beamwidth 3.5 deg (surface error, "
            "blockage and feed losses not counted)");
  // In inches: 23.622 inches is 600 mm to 0.01 mm.
  const RunResult in = run_kovris_with(
      {"pattern", "h15.ps", "--fd", "0.5", "--dish", "23.622", "--inches"}, "", dir);
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_EQ(parse_table(in.out).comment("# dish"),
            "# dish 23.622 inches: gain 34.24 dBi, -3 dB beamwidth 3.5 deg (surface "
            "error, blockage and feed losses not counted)");
  // Another point at the focus: 30 mm behind the mouth (python3: phase
  // 0.9768, aperture 0.6734); in inches too, and shown in them.
  struct Focus {
    std::vector<std::string> options;
    const char* line;
  };
  for (const Focus& focus :
       {Focus{{"--focus-offset", "30"},
              "# at the focus: the point 30.00 mm inside the mouth (--focus-offset)"},
        Focus{{"--focus-offset", "1.181102", "--inches"},
              "# at the focus: the point 1.1811 inches inside the mouth (--focus-offset)"}}) {
    std::vector<std::string> args = {"pattern", "h15.ps", "--fd", "0.5"};
    args.insert(args.end(), focus.options.begin(), focus.options.end());
    const RunResult f = run_kovris_with(args, "", dir);
    ASSERT_EQ(f.status, 0) << f.err;
    const Table t = parse_table(f.out);
    EXPECT_EQ(t.comment("# at the focus"), focus.line);
    EXPECT_EQ(t.comment("# efficiency"),
              "# efficiency: spillover 0.87, illumination 0.80, phase 0.98, "
              "polarisation 0.98, aperture 0.67");
  }
}

TEST(PatternCommand, ARimAngleIsTheDishOfThatAngle) {
  // f/D 0.45 puts the rim 2 atan(1 / 1.8) = 58.1092 deg from the focus: the
  // same angle given as --rim-angle gives every line the same but the first.
  const std::string dir = make_temp_dir();
  write_horn15(dir, "h15.ps");
  const double rim = 2 * std::atan(1 / 1.8) * 180 / 3.14159265358979323846;
  char given[32];
  std::snprintf(given, sizeof given, "%.10f", rim);
  const RunResult fd = run_kovris_with({"pattern", "h15.ps", "--fd", "0.45", "--dish", "900"}, "", dir);
  const RunResult angle = run_kovris_with(
      {"pattern", "h15.ps", "--rim-angle", given, "--dish", "900"}, "", dir);
  ASSERT_EQ(fd.status, 0) << fd.err;
  ASSERT_EQ(angle.status, 0) << angle.err;
  const std::string from_fd = "# f/D 0.450: rim angle 58.1 deg from the focus\n";
  const std::string from_angle =
      "# rim angle 58.1 deg from the focus, as given (a prime-focus dish of that angle)\n";
  ASSERT_NE(fd.out.find(from_fd), std::string::npos) << fd.out;
  ASSERT_NE(angle.out.find(from_angle), std::string::npos) << angle.out;
  std::string same = fd.out;
  same.replace(same.find(from_fd), from_fd.size(), from_angle);
  EXPECT_EQ(angle.out, same);
}

TEST(PatternCommand, OpenGuidesHigherModesAndSmallMouthsAreSaidInTheHeader) {
  const RunResult open = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "22.86,10.16,0"});
  ASSERT_EQ(open.status, 0) << open.err;
  EXPECT_EQ(open.out.rfind("# far-field patterns of an open-ended rectangular waveguide\n", 0), 0u);
  EXPECT_NE(open.out.find("\n# the mouth is 0.34 wavelengths across at its narrowest: for a "
                          "mouth under about a wavelength the aperture method"),
            std::string::npos);
  EXPECT_EQ(open.out.find("higher modes"), std::string::npos);
  // The same guide with a length of straight guide, and the aperture given
  // as the guide itself.
  const RunResult longer = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "22.86,10.16", "--horn", "22.86,10.16,40"});
  ASSERT_EQ(longer.status, 0) << longer.err;
  EXPECT_EQ(longer.out.substr(longer.out.find("# aperture field")),
            open.out.substr(open.out.find("# aperture field")));
  const RunResult round = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "0.9", "--cone", "0.9,0", "--inches"});
  ASSERT_EQ(round.status, 0) << round.err;
  EXPECT_EQ(round.out.rfind("# far-field patterns of an open-ended circular waveguide\n", 0), 0u);
  // WR-2300 at 10 GHz carries many modes; TE20 and TE01 from c / 584.2 mm.
  const RunResult big = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "WR-2300", "--horn", "700,400,300"});
  ASSERT_EQ(big.status, 0) << big.err;
  EXPECT_NE(big.out.find("\n# warning: the waveguide also carries higher modes at 10000 MHz "
                         "(TE20 from 513.17 MHz); these patterns are of its fundamental "
                         "mode alone\n"),
            std::string::npos)
      << big.out.substr(0, 600);
  EXPECT_EQ(big.out.find("# the mouth is"), std::string::npos);
  // The 15 dB horn has a mouth of several wavelengths and one mode.
  const RunResult h15 = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "78.81,58.38,37.47"});
  EXPECT_EQ(h15.out.find("# warning"), std::string::npos);
  EXPECT_EQ(h15.out.find("# the mouth is"), std::string::npos);
}

TEST(PatternCommand, ATableToZeroIsOneRowAndAnEpsPlotIsAPlot) {
  const std::string dir = make_temp_dir();
  write_horn15(dir, "h15.ps");
  const RunResult one = run_kovris_with({"pattern", "h15.ps", "--to", "0"}, "", dir);
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(parse_table(one.out).rows.size(), 1u);
  const RunResult eps = run_kovris_with({"pattern", "h15.ps", "--plot", "p.eps"}, "", dir);
  ASSERT_EQ(eps.status, 0) << eps.err;
  EXPECT_EQ(read_file(dir + "/p.eps").rfind("%!PS-Adobe-3.0\n", 0), 0u);
  // Entry F's short feed rises 0.65 dB above its boresight in the E-plane:
  // the scale's top moves up to +5 dB to hold it; the 15 dB horn's stays 0.
  const RunResult rises = run_kovris_with(
      {"pattern", "--freq", "5760", "--guide", "WR137", "--horn", "37.15,33.73,1.6",
       "--plot", "r.svg"},
      "", dir);
  ASSERT_EQ(rises.status, 0) << rises.err;
  EXPECT_NE(read_file(dir + "/r.svg").find(">+5<"), std::string::npos);
  ASSERT_EQ(run_kovris_with({"pattern", "h15.ps", "--plot", "h.svg"}, "", dir).status, 0);
  EXPECT_EQ(read_file(dir + "/h.svg").find(">+5<"), std::string::npos);
  EXPECT_NE(read_file(dir + "/h.svg").find(">0<"), std::string::npos);
}

TEST(PatternCommand, EnglishTemplateGivesTheHornInMillimetres) {
  const std::string dir = make_temp_dir();
  // Entry U to English units, then entry E: axial length 6, apertures 5.5
  // by 4 inches on WR-90 (0.9 by 0.4 inches).
  const RunResult u = run_kovris(
      "\nU\ny\nc\nE\n10000 0.9 0.4\n6 5.5 4\ny\n\nin.ps\nc\nq\n", dir);
  ASSERT_EQ(u.status, 0) << u.err;
  const std::string ps = read_file(dir + "/in.ps");
  ASSERT_NE(ps.find("  inches "), std::string::npos) << ps.substr(0, 800);
  const RunResult r = run_kovris_with({"pattern", "in.ps"}, "", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("waveguide 22.86 mm x 10.16 mm, aperture H 139.7 mm x E 101.6 mm, "
                       "axial length 152.4 mm"),
            std::string::npos)
      << r.out.substr(0, 400);
}

TEST(PatternCommand, EveryUsageErrorIsOneLineAndStatusTwo) {
  const std::string dir = make_temp_dir();
  write_horn15(dir, "h15.ps");
  { std::ofstream(dir + "/notes.txt") << "not a template\n"; }
  ASSERT_EQ(run_kovris(script('W', "10000\ny\n0.6\n20 42\ny\n\nw.ps"), dir).status, 0);
  ASSERT_TRUE(file_exists(dir + "/w.ps"));
  const std::vector<std::string> horn = {"--freq", "10000", "--guide", "WR90", "--horn",
                                         "78.81,58.38,37.47"};
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> a = {"pattern"};
    a.insert(a.end(), horn.begin(), horn.end());
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  };
  struct Case { std::vector<std::string> args; const char* words; };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"bogus"}, "unknown command 'bogus'"},
      {{"pattern"}, "no horn"},
      {with({"--frq", "1"}), "unknown option '--frq'"},
      {with({"-x"}), "unknown option '-x'"},
      {{"pattern", "--guide", "WR90", "--horn", "78,58,37", "--freq"}, "--freq needs a value"},
      {{"pattern", "--freq", "abc", "--guide", "WR90", "--horn", "78,58,37"}, "--freq needs a number, not 'abc'"},
      {{"pattern", "--freq", "", "--guide", "WR90", "--horn", "78,58,37"}, "--freq needs a number"},
      // A number too large for a double is refused in the words every
      // command's option reader gives it.
      {{"pattern", "--freq", "1e999", "--guide", "WR90", "--horn", "78,58,37"}, "The number 1e999 is too large to use: enter a number that is finite."},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "1e999,58,37"}, "--horn: the H-plane aperture 1e999 is too large to use"},
      {with({"--json", "--bogus"}), "unknown option '--bogus'"},
      {{"pattern", "--freq", "10000x", "--guide", "WR90", "--horn", "78,58,37"}, "--freq needs a number"},
      {{"pattern", "--freq", "nan", "--guide", "WR90", "--horn", "78,58,37"}, "--freq needs a number"},
      {{"pattern", "--freq", "10000", "--guide", "WR-91", "--horn", "78,58,37"}, "unknown waveguide 'WR-91'"},
      {{"pattern", "--freq", "10000", "--guide", "22.86", "--horn", "78,58,37"}, "--guide needs H_WG,E_WG"},
      {{"pattern", "--freq", "10000", "--guide", "22.86,x", "--horn", "78,58,37"}, "--guide needs"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "78,58"}, "--horn needs H_APERTURE,E_APERTURE,AXIAL_LENGTH"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "78,58,37,1"}, "--horn needs"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "78,,37"}, "--horn needs"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "22.86,10.16,-1"}, "axial length must be greater than 0"},
      {{"pattern", "--freq", "10000", "--guide", "10,5", "--horn", "78,58,37"}, "a waveguide 10 mm wide is cut off at 10000 MHz (its broad side must exceed 14.99 mm)"},
      {{"pattern", "--inches", "--freq", "10000", "--guide", "0.5,0.2", "--horn", "3,2,1.5"}, "a waveguide 0.5 inches wide is cut off at 10000 MHz (its broad side must exceed 0.5901 inches)"},
      {{"pattern", "--freq", "20000000", "--guide", "WR90", "--horn", "78,58,37"}, "the frequency must be from 0.001 to 10000000 MHz"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "20,58,37"}, "H-plane aperture is narrower"},
      {{"pattern", "--freq", "5000", "--guide", "WR90", "--horn", "78,58,37"}, "cut off at 5000 MHz"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "0,58,37"}, "greater than 0"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "78,58,-1"}, "greater than 0"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "78,58,0"}, "axial length must be greater than 0 (0 only for an open waveguide"},
      {{"pattern", "--freq", "0", "--guide", "WR90", "--horn", "78,58,37"}, "frequency must be greater than 0"},
      {{"pattern", "--freq", "-10000", "--guide", "WR90", "--horn", "78,58,37"}, "frequency must be greater than 0"},
      {{"pattern", "--freq", "10000", "--guide", "-20", "--cone", "100,150"}, "greater than 0"},
      {{"pattern", "--freq", "10000", "--guide", "20", "--cone", "100,0"}, "axial length must be greater than 0 (0 only for an open waveguide"},
      // The entries' longest horn, 1 km: a longer one would print its
      // length in some three hundred digits.
      {{"pattern", "--freq", "10000", "--guide", "20", "--cone", "50,1e300"}, "--cone: the axial length 1e300 is not accepted here: no horn: the axial length must be at most 1000000 mm"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "80,60,1000000.1"}, "the axial length must be at most 1000000 mm"},
      {{"pattern", "--inches", "--freq", "10000", "--guide", "0.9,0.4", "--horn", "3.1,2.3,39370.08"}, "the axial length must be at most 39370.07 inches"},
      {{"pattern", "--freq", "10000", "--guide", "15", "--cone", "100,150"}, "cut off"},
      {{"pattern", "--freq", "10000", "--guide", "20", "--cone", "100"}, "--cone needs APERTURE_DIAMETER,AXIAL_LENGTH"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--cone", "100,150"}, "circular guide's diameter"},
      {{"pattern", "--freq", "10000", "--guide", "20,10", "--cone", "100,150"}, "--guide needs the circular waveguide's diameter"},
      {with({"--cone", "100,150"}), "--horn and --cone"},
      {{"pattern", "--guide", "WR90", "--horn", "78,58,37"}, "--freq is needed"},
      {{"pattern", "--freq", "10000", "--horn", "78,58,37"}, "--guide is needed"},
      {with({"--step", "0"}), "--step must be at least 0.01"},
      {with({"--step", "-1"}), "--step must be at least 0.01"},
      {with({"--step", "x"}), "--step needs a number"},
      {with({"--to", "200"}), "--to must be from 0 to 180"},
      {with({"--to", "-1"}), "--to must be from 0 to 180"},
      {with({"--fd", "0"}), "--fd must be from 0.05 to 100"},
      {with({"--fd", "-0.5"}), "--fd must be from 0.05 to 100"},
      {with({"--fd", "half"}), "--fd needs a number"},
      {with({"--plot", "p.txt"}), "--plot needs a file ending in .ps, .eps, .pdf or .svg, not 'p.txt'"},
      {with({"--plot", "p.svg", "--to", "0"}), "--plot needs --to above 0 degrees"},
      {with({"--rim-angle", "0.1"}), "--rim-angle must be from 0.25 to 160 degrees"},
      {with({"--rim-angle", "170"}), "--rim-angle must be from 0.25 to 160 degrees"},
      {with({"--rim-angle", "wide"}), "--rim-angle needs a number, not 'wide'"},
      {with({"--fd", "0.5", "--rim-angle", "53"}), "--fd and --rim-angle name two dishes; give one"},
      {with({"--dish", "600"}), "--dish needs the dish's --fd or --rim-angle"},
      {with({"--focus-offset", "30"}), "--focus-offset needs the dish's --fd or --rim-angle"},
      {with({"--fd", "0.5", "--dish", "0"}), "--dish must be from above 0 to 1000000 mm"},
      {with({"--fd", "0.5", "--dish", "-600"}), "--dish must be from above 0"},
      {with({"--fd", "0.5", "--dish", "big"}), "--dish needs a number, not 'big'"},
      {with({"--fd", "0.5", "--focus-offset", "1e6"}), "--focus-offset must be within 100000 mm of the mouth"},
      // Each option once; numbers in plain decimals only.
      {with({"--freq", "9000"}), "--freq is given twice; give it once"},
      {with({"--fd", "0.5", "--fd=0.6"}), "--fd is given twice; give it once"},
      {with({"--inches", "--inches"}), "--inches is given twice; give it once"},
      {with({"--plot", "a.svg", "--plot", "b.svg"}), "--plot is given twice; give it once"},
      {with({"--fd", "0.5", "--dish", "600", "--dish", "900"}), "--dish is given twice; give it once"},
      {{"h15.ps", "pattern", "h15.ps", "--step", "1", "--step", "2"}, "unknown command 'h15.ps'"},
      {{"pattern", "h15.ps", "--step", "1", "--step", "2"}, "--step is given twice; give it once"},
      {{"pattern", "--freq", "0x10", "--guide", "WR90", "--horn", "78,58,37"}, "--freq needs a number, not '0x10'"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "78,0x3a,37"}, "--horn needs H_APERTURE,E_APERTURE,AXIAL_LENGTH, not '78,0x3a,37'"},
      {{"pattern", "--freq", "10000", "--guide", "0x16,10", "--horn", "78,58,37"}, "--guide needs"},
      {{"pattern", "--freq", "10000", "--guide", "20", "--cone", "1e2,0X96"}, "--cone needs"},
      {with({"--to", "0x5a"}), "--to needs a number, not '0x5a'"},
      {with({"--fd", "0x1p-1"}), "--fd needs a number, not '0x1p-1'"},
      {with({"--fd", "0.5", "--dish", "infinity"}), "--dish needs a number, not 'infinity'"},
      {with({"--step", " 1"}), "--step needs a number, not ' 1'"},
      {with({"--plot"}), "--plot needs a value"},
      {with({"--inches=yes"}), "--inches takes no value"},
      {{"pattern", "missing.ps"}, "cannot read 'missing.ps': No such file or directory"},
      {{"pattern", "."}, "cannot read '.': it is a folder"},
      {{"pattern", "notes.txt"}, "'notes.txt': it is not a template this program wrote"},
      {{"pattern", "h15.ps", "--freq", "10000"}, "a TEMPLATE holds the design"},
      {{"pattern", "h15.ps", "--inches"}, "a TEMPLATE holds the design"},
      {{"pattern", "h15.ps", "h15.ps"}, "one TEMPLATE only"},
      // The W2IMU flare's template names itself: no cone this command reads.
      {{"pattern", "w.ps"}, "'w.ps': it is not the template of a pyramidal or conical horn"},
  };
  for (const Case& c : cases) {
    const RunResult r = run_kovris_with(c.args, "", dir);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(r.status, 2) << shown;
    // With --json the line's words are also the one error object.
    const bool json = std::find(c.args.begin(), c.args.end(), "--json") != c.args.end();
    const std::string me = "kovris pattern: ";
    EXPECT_EQ(r.out, json && r.err.rfind(me, 0) == 0
                         ? "{\"error\": \"" + r.err.substr(me.size(), r.err.size() - me.size() - 1) +
                               "\"}\n"
                         : "")
        << shown;
    EXPECT_EQ(count_of(r.err, "\n"), 1) << shown << ": " << r.err;
    EXPECT_EQ(r.err.back(), '\n') << shown;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << shown << ": " << r.err;
    EXPECT_EQ(r.err.rfind("kovris", 0), 0u) << r.err;
  }
  // A plot refused for its name writes no file and no table.
  EXPECT_FALSE(file_exists(dir + "/p.txt"));
}

TEST(PatternCommand, HelpAndVersion) {
  // --help anywhere among the options wins over what else they hold.
  struct Case { std::vector<std::string> args; const char* words; };
  const Case cases[] = {{{"--help"}, "kovris pattern [OPTIONS] TEMPLATE"},
                        {{"pattern", "--help"}, "--fd F/D"},
                        {{"pattern", "--freq", "abc", "--help"}, "--fd F/D"},
                        {{"pattern", "h15.ps", "--bogus", "--help"}, "--fd F/D"},
                        {{"--version"}, "\nThere is NO WARRANTY"}};
  for (const Case& c : cases) {
    const RunResult r = run_kovris_with(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0];
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find(c.words), std::string::npos) << r.out;
  }
  const RunResult help = run_kovris_with({"pattern", "--help"});
  // Both usages fit an 80-column terminal.
  for (const std::string& text : {help.out, run_kovris_with({"--help"}).out})
    for (const std::string& line : split_lines(text)) EXPECT_LE(line.size(), 79u) << line;
  for (const char* opt : {"--freq", "--guide", "--horn", "--cone", "--inches", "--fd",
                          "--rim-angle", "--focus-offset", "--dish", "--step", "--to",
                          "--plot", "WR90", ".eps"})
    EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
}

// The plot's frame: 155 mm wide from 35 mm off the page's left edge, 150 mm
// high, with the 2 mm ticks of 0 degrees and of the last angle under its
// corners and those of 0 and -40 dB left of them; drawn with a line 1 point
// (0.353 mm) wide, the ticks ending square.
TEST(PatternCommand, PlotsInPostScriptSvgAndPdfAreTrueToSize) {
  const std::string dir = make_temp_dir();
  write_horn15(dir, "h15.ps");
  for (const char* name : {"p.ps", "P.SVG", "p.pdf"}) {
    const RunResult r =
        run_kovris_with({"pattern", "h15.ps", "--fd", "0.5", "--plot", name}, "", dir);
    ASSERT_EQ(r.status, 0) << r.err;
  }
  const Rendering gs = render_bbox(dir + "/p.ps");
  ASSERT_TRUE(gs.ok) << gs.messages;
  ASSERT_EQ(gs.pages.size(), 1u);
  for (const char* name : {"p.ps", "P.SVG", "p.pdf"}) expect_plot_frame_true_to_size(dir + "/" + name);
  const std::string svg = read_file(dir + "/P.SVG");
  EXPECT_NE(svg.find("E-plane"), std::string::npos);
  EXPECT_NE(svg.find("H-plane"), std::string::npos);
  EXPECT_NE(svg.find("rim 53.1 deg"), std::string::npos);
  EXPECT_NE(svg.find("-10 dB"), std::string::npos);
  // The PDF's words as Poppler reads them.
  ASSERT_EQ(std::system(("pdftotext '" + dir + "/p.pdf' '" + dir + "/p.txt'").c_str()), 0);
  const std::string words = read_file(dir + "/p.txt");
  for (const char* w : {"E-plane", "H-plane", "rim 53.1 deg (f/D 0.50)", "-3 dB beamwidth: E",
                        "aperture efficiency 0.67", "angle off boresight, degrees"})
    EXPECT_NE(words.find(w), std::string::npos) << w << "\n" << words;
}

TEST(PatternCommand, ATableThatCannotBeWrittenIsAFailure) {
  // Standard output on a full device: status 1 and one line saying so.
  const std::string dir = make_temp_dir();
  const std::string cmd = std::string("'") + KOVRIS_BINARY +
                          "' pattern --freq 10000 --guide WR90 --horn 78.81,58.38,37.47 "
                          ">/dev/full 2>'" + dir + "/err'";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(read_file(dir + "/err"),
            "kovris pattern: the table could not be written to the standard output\n");
}

TEST(PatternCommand, APlotThatCannotBeWrittenIsAFailureNotAUsageError) {
  const std::string dir = make_temp_dir();
  const RunResult r = run_kovris_with({"pattern", "--freq", "10000", "--guide", "WR90",
                                       "--horn", "78.81,58.38,37.47", "--plot",
                                       dir + "/no/such/folder/p.svg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kovris pattern: cannot open the plot file '" + dir +
                       "/no/such/folder/p.svg' for writing: No such file or "
                       "directory\n");
  // A plot on a full device: the same status, and why.
  ASSERT_EQ(symlink("/dev/full", (dir + "/full.svg").c_str()), 0);
  const RunResult full = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "WR90", "--horn", "78.81,58.38,37.47",
       "--plot", "full.svg"},
      "", dir);
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err,
            "kovris pattern: the plot file 'full.svg' could not be written in full: "
            "No space left on device; what was written there is incomplete\n");
}

}  // namespace

namespace {

TEST(PatternHelp, NamesEveryFormATemplateIsReadFromAndEachIsRead) {
  // The forms the help texts and the man page name, each written by the
  // program and read by kovris pattern to the same table as the
  // PostScript: the 20 dBi cone runs off A4, so it has sheets too.
  const std::string dir = make_temp_dir();
  const std::vector<std::string> cone = {"optimum-cone", "--freq", "10000",
                                         "--gain", "20", "--guide", "20",
                                         "--template"};
  for (const char* name : {"c.ps", "c.pdf", "c.svg", "c.dxf"}) {
    std::vector<std::string> args = cone;
    args.push_back(name);
    ASSERT_EQ(run_kovris_with(args, "", dir, 30, {"PAPERSIZE=a4"}).status, 0)
        << name;
  }
  const RunResult ps = run_kovris_with({"pattern", "c.ps", "--to", "30"}, "", dir);
  ASSERT_EQ(ps.status, 0) << ps.err;
  for (const char* name : {"c.pdf", "c.svg", "c.dxf", "c-sheets.ps", "c-sheets.pdf"}) {
    ASSERT_TRUE(file_exists(dir + "/" + name)) << name;
    const RunResult r = run_kovris_with({"pattern", name, "--to", "30"}, "", dir);
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(r.out, ps.out) << name;
  }
  const std::string forms = "PostScript, PDF, SVG, DXF";
  for (const char* command : {"pattern", "simulate"}) {
    const RunResult help = run_kovris_with({command, "--help"});
    EXPECT_EQ(help.status, 0);
    // Joined up, whatever the line breaks.
    std::string text;
    for (char ch : help.out) text += ch == '\n' ? ' ' : ch;
    EXPECT_NE(text.find("TEMPLATE"), std::string::npos) << command;
    EXPECT_NE(text.find(forms), std::string::npos) << command << "\n" << help.out;
    EXPECT_NE(text.find("tiled sheets file"), std::string::npos) << command;
  }
  if (std::system("command -v groff >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "groff is not installed";
  const std::string page = run_shell("groff -man -Tascii -ww -rLL=300n -P-cbou " +
                                     std::string(KOVRIS_SOURCE) + "/doc/kovris.1")
                               .out;
  for (const char* section : {"PATTERN COMMAND", "SIMULATE COMMAND"}) {
    const std::size_t at = page.find("\n" + std::string(section) + "\n");
    ASSERT_NE(at, std::string::npos) << section;
    // The section's opening words, every run of blanks (groff justifies
    // its lines) and line end one blank.
    std::string first;
    for (char ch : page.substr(at + 1, 1200))
      if (!(std::isspace(static_cast<unsigned char>(ch)) && !first.empty() &&
            first.back() == ' '))
        first += std::isspace(static_cast<unsigned char>(ch)) ? ' ' : ch;
    EXPECT_NE(first.find(forms), std::string::npos) << first;
    EXPECT_NE(first.find("sheets"), std::string::npos) << first;
  }
}

}  // namespace
