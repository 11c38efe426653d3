// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris simulate` end to end: a coarse-mesh run of the 15 dB horn through
// the real field solver, checked against fine-mesh figures, and the ways a
// run fails (no solver, a model too large, Ctrl-C, a solver that fails or is
// killed), with stand-in solver programs on PATH for the failures.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/inch_text.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pattern_json_held.h"
#include "dialogue/support/pattern_json_input.h"

namespace {

/// The figure after `key` in the report ("# directivity: 15.02 dBi" gives
/// 15.02 for "# directivity: "); NaN when the line is missing.
double figure(const std::string& out, const std::string& key) {
  const std::size_t at = out.find(key);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(out.c_str() + at + key.size(), nullptr);
}

/// Writes an executable shell script.
void script_file(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}

/// Nothing left in `dir` (the run's temporary folder went).
bool empty_folder(const std::string& dir) {
  return run_shell("ls -A " + dir + " | wc -l").out == "0\n";
}

constexpr const char kHorn15[] = "78.81,58.38,37.47";
constexpr double kPi = 3.14159265358979323846;

/// True while process `pid` runs: it exists and is not a zombie (a zombie
/// whose parent went waits for the system to reap it, and holds nothing).
bool running(const std::string& pid_text) {
  const long pid = std::strtol(pid_text.c_str(), nullptr, 10);
  if (pid <= 1) return false;
  const std::string line = read_file("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

/// The processes left running (zombies aside) that have `text` in their
/// command line (ps) or their current folder under `text` (/proc), one
/// line each; empty when none.
std::string left_running(const std::string& text) {
  return run_shell("ps -eo pid=,stat=,args= | awk -v m='" + text +
                   "' -v self=$$ '$1 != self && $2 !~ /^Z/ && index($0, m) && !/awk -v m=/'; "
                   "for p in /proc/[0-9]*; do case $(readlink $p/cwd 2>/dev/null) in '" +
                   text + "'*) echo \"$p in $(readlink $p/cwd)\";; esac; done")
      .out;
}

TEST(SimulateSolver, CoarseRunOfThe15dBHornAgreesWithTheFineMesh) {
  // Entry H's 15 dB horn at 10 GHz on WR-90 from its template, through the
  // solver at the coarse mesh (30 cells a wavelength, 0.41 million cells,
  // about ten seconds on four threads).
  //
  // Reference: the same model at the fine mesh (60 cells a wavelength,
  // 0.4997 mm, 122 x 103 x 194 lines, 2.38 million cells, openEMS v0.0.35,
  // stopped at -58.6 dB of field energy): S11 at 10 GHz -16.9 dB,
  // directivity 15.13 dBi, -3 dB beamwidths E 26.9 / H 30.3 deg, -10 dB
  // beamwidths E 91.8 / H 62.8 deg. The coarse mesh measured 14.91 dBi,
  // -16.9 dB, 26.0 / 29.5 deg and 99.2 / 61.0 deg: the tolerances below
  // allow that mesh error and a little more. The E-plane's -10 dB point
  // lies on the shoulder of its first side lobe, where a small change of
  // level moves the width by degrees: it is held loosely.
  const std::string dir = make_temp_dir();
  ASSERT_EQ(run_kovris(script('H', "10000 22.86 10.16 15\nn\nyes\n\nh15.ps"), dir).status, 0);
  const RunResult r = run_kovris_with(
      {"simulate", "h15.ps", "--mesh", "coarse", "--threads", "4", "--fd", "0.5"}, "", dir, 300,
      {"TMPDIR=" + dir});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NEAR(figure(r.out, "# S11 at 10000 MHz: "), -16.9, 1.5);
  EXPECT_NEAR(figure(r.out, "# directivity: "), 15.13, 0.35);
  const double d = figure(r.out, "# directivity: ");
  const double s11 = figure(r.out, "# S11 at 10000 MHz: ");
  // Realized gain = directivity x (1 - |S11|^2), to the printed digits.
  EXPECT_NEAR(figure(r.out, "# gain: "), d + 10 * std::log10(1 - std::pow(10, s11 / 10)),
              0.02);
  EXPECT_NEAR(figure(r.out, "# -3 dB beamwidth: E "), 26.9, 1.5);
  EXPECT_NEAR(figure(r.out, "deg, H "), 30.3, 1.5);
  EXPECT_NEAR(figure(r.out, "# -10 dB beamwidth: E "), 91.8, 10);
  const std::size_t ten = r.out.find("# -10 dB beamwidth: E ");
  ASSERT_NE(ten, std::string::npos);
  EXPECT_NEAR(figure(r.out.substr(ten), "deg, H "), 62.8, 3);
  // The program's own figures beside them: the 15 dB design's gain and the
  // pattern command's beamwidths (28.5 / 32.9 deg, 97.1 / 76.3 deg).
  EXPECT_NE(r.out.find("(KOVRIS 14.98 dBi, difference "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("(KOVRIS E 28.5 deg, H 32.9 deg; difference E "), std::string::npos);
  EXPECT_NE(r.out.find("(KOVRIS E 97.1 deg, H 76.3 deg; difference E "), std::string::npos);
  // The phase centres and the efficiency factors from the computed field,
  // each beside the program's own.
  EXPECT_NE(r.out.find("# phase centre (fit 0 to 53.1 deg): E "), std::string::npos);
  EXPECT_NE(r.out.find("# efficiency: spillover "), std::string::npos);
  EXPECT_NE(r.out.find(") (KOVRIS E "), std::string::npos);
  EXPECT_NE(r.out.find("(KOVRIS spillover "), std::string::npos);
  // The header, the band's table, and both planes to 180 degrees.
  EXPECT_NE(r.out.find("by openEMS v"), std::string::npos);
  EXPECT_NE(r.out.find("# mesh coarse: "), std::string::npos);
  EXPECT_NE(r.out.find("\n# 8000 -"), std::string::npos);
  EXPECT_NE(r.out.find("\n# 12000 -"), std::string::npos);
  EXPECT_NE(r.out.find("\n180.00 "), std::string::npos);
  // Progress on the error stream, plain lines (not a terminal).
  EXPECT_NE(r.err.find("cells at the coarse mesh, about "), std::string::npos);
  EXPECT_NE(r.err.find("kovris simulate: solver: time step "), std::string::npos);
  // The working folder is gone: only the template is left.
  EXPECT_EQ(run_shell("ls -A " + dir).out, "h15.ps\n");
}

TEST(SimulateSolver, TheDishAsAWholeFromTheComputedPattern) {
  // The coarse run of the 15 dB horn on a 600 mm dish of f/D 0.5: the
  // dish's lines from the solver's pattern, each held to the figures it is
  // made of, and the dish plot read back by librsvg.
  const std::string dir = make_temp_dir();
  ASSERT_EQ(run_kovris(script('H', "10000 22.86 10.16 15\nn\nyes\n\nh15.ps"), dir).status, 0);
  const RunResult r = run_kovris_with(
      {"simulate", "h15.ps", "--mesh", "coarse", "--threads", "4", "--fd", "0.5", "--dish",
       "600", "--surface-rms", "0.5", "--elevation", "0", "--receiver-temp", "30",
       "--dish-plot", "d.svg"},
      "", dir, 300, {"TMPDIR=" + dir});
  ASSERT_EQ(r.status, 0) << r.err;
  // The solver's dish gain (its own, before the KOVRIS figure beside it),
  // less 4.3429 (4 pi 0.5 / 29.979)^2 = 0.19 dB for the surface.
  const double gain = figure(r.out, "# dish 600 mm: gain ");
  EXPECT_NEAR(figure(r.out, "Ruze loss "), 0.19, 1e-9);
  EXPECT_NEAR(figure(r.out, "rms: Ruze loss 0.19 dB, gain "), gain - 0.1908, 0.006);
  // The dish's beam from the solver's feed lies near the aperture
  // method's (3.355 / 3.572 deg by a direct 2-D integral of its field).
  EXPECT_NEAR(figure(r.out, "# dish pattern: -3 dB beamwidth E "), 3.355, 0.15);
  // At the horizon the spill lies half below it: T2 = 290 (1 - spillover)
  // / 2, the spillover the solver's line's, to two decimals.
  const double spill = figure(r.out, "# efficiency: spillover ");
  const double t2 = figure(r.out, "of it spillover to the ground ");
  EXPECT_NEAR(t2, 290 * (1 - spill) / 2, 0.75);
  const double t1 = figure(r.out, "K, ground 290 K): antenna ");
  EXPECT_NEAR(t1, t2 + 10 * (1 - t2 / 290), 0.06);
  EXPECT_NEAR(figure(r.out, "# system "), t1 + 30, 0.06);
  EXPECT_TRUE(file_exists(dir + "/d.svg"));
  const std::string svg = read_file(dir + "/d.svg");
  EXPECT_NE(svg.find("Far-field pattern of the dish"), std::string::npos);
  ASSERT_EQ(run_shell("rsvg-convert -o '" + dir + "/d.png' '" + dir + "/d.svg'").status, 0);
}

TEST(SimulateSolver, TheConesOwnGainIsTheGainEntryCPrintsForIt) {
  // A small cone from entry C's dialogue (10 GHz, 22 mm guide, 60 mm
  // aperture, 30 mm long) and its template through the solver at the
  // coarse mesh: the program's figure printed beside the cone's
  // directivity and gain is entry C's corrected gain for the same horn
  // (python3 from the formulas gives 14.1582 dBi: rim error 0.2677
  // wavelength, Lc 1.8114 dB, uniform aperture 15.9696 dBi), and each
  // difference is the two printed figures' own.
  const std::string dir = make_temp_dir();
  const RunResult c = run_kovris(script('C', "10000\n22 60\nL\n30\nYes\nc60\nc60.ps"), dir);
  ASSERT_EQ(c.status, 0);
  const double entry_c = figure(c.out, "Gain for conical horn after phase error correction = ");
  EXPECT_NEAR(entry_c, 14.2, 1e-9) << c.out;
  const RunResult r = run_kovris_with({"simulate", "c60.ps", "--mesh", "coarse", "--threads", "4"},
                                      "", dir, 300, {"TMPDIR=" + dir});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("# full-wave simulation of a conical horn"), std::string::npos);
  for (const char* key : {"# directivity: ", "# gain: "}) {
    SCOPED_TRACE(key);
    const std::size_t at = r.out.find(key);
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
    const double own = figure(line, "(KOVRIS ");
    EXPECT_NEAR(own, entry_c, 0.05) << line;
    EXPECT_NEAR(own, 14.1582, 0.005) << line;
    EXPECT_NEAR(figure(line, "dBi, difference "), figure(line, key) - own, 1e-9) << line;
  }
}

/// The line of `out` that starts with `start`; empty when there is none.
std::string line_of(const std::string& out, const std::string& start) {
  for (const std::string& line : split_lines(out))
    if (line.compare(0, start.size(), start) == 0) return line;
  return "";
}

/// The numbers of `text` in order, signs included.
std::vector<double> numbers_of(const std::string& text) {
  std::vector<double> v;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = text.find_first_of("+-0123456789", i);
    if (at == std::string::npos) break;
    char* end = nullptr;
    const double x = std::strtod(text.c_str() + at, &end);
    if (end == text.c_str() + at) {
      i = at + 1;
      continue;
    }
    v.push_back(x);
    i = static_cast<std::size_t>(end - text.c_str());
  }
  return v;
}

TEST(SimulateSolver, WithInchesEveryLengthOfTheReportIsInInches) {
  // The 15 dB horn's near twin in inches (0.9 by 0.4 inch guide, 3.1 by 2.3
  // inch mouth, 1.475 inches long) on a 23.6 inch dish, one coarse run: no
  // length of the report in mm, the design as typed, the mesh cell of 30 a
  // wavelength (29.9792 / 30 = 0.99931 mm), the program's own phase centres
  // the pattern command's in mm over 25.4, and the solver's its wavelengths
  // times the wavelength in inches.
  const std::string dir = make_temp_dir();
  const RunResult r = run_kovris_with(
      {"simulate", "--inches", "--freq", "10000", "--guide", "0.9,0.4", "--horn", "3.1,2.3,1.475",
       "--fd", "0.5", "--dish", "23.6", "--surface-rms", "0.02", "--mesh", "coarse", "--threads",
       "4"},
      "", dir, 300, {"TMPDIR=" + dir});
  ASSERT_EQ(r.status, 0) << r.err;
  const RunResult mm = run_kovris_with({"pattern", "--freq", "10000", "--guide", "22.86,10.16",
                                        "--horn", "78.74,58.42,37.465", "--fd", "0.5", "--dish",
                                        "599.44", "--surface-rms", "0.508"});
  ASSERT_EQ(mm.status, 0) << mm.err;
  // No mm anywhere: the check of the inch text against itself finds only
  // what is wrong in the inch text alone.
  EXPECT_EQ(inch_text_faults(r.out, r.out).find("a length in mm"), std::string::npos)
      << inch_text_faults(r.out, r.out);
  EXPECT_EQ(line_of(r.out, "# 10000 MHz"),
            "# 10000 MHz, waveguide 0.9 inches x 0.4 inches, aperture H 3.1 inches x E 2.3 "
            "inches, axial length 1.475 inches");
  const std::vector<double> mesh = numbers_of(line_of(r.out, "# mesh coarse: "));
  ASSERT_FALSE(mesh.empty());
  EXPECT_NEAR(mesh[0] * 25.4, 29.9792458 / 30, 0.0000005 * 25.4 + 0.00005);
  EXPECT_NE(line_of(r.out, "# mesh coarse: ").find(" inches inside the horn (30 cells"),
            std::string::npos);
  // The phase centres: the solver's, then "(KOVRIS" the program's, then
  // the difference of the two as printed.
  for (const char* start : {"# phase centre (fit 0 to 53.1 deg): ", "# at the focus: "}) {
    SCOPED_TRACE(start);
    const std::string line = line_of(r.out, start);
    const std::size_t kovris = line.find(" (KOVRIS "), diff = line.find("; difference ");
    ASSERT_NE(kovris, std::string::npos) << line;
    ASSERT_NE(diff, std::string::npos) << line;
    const std::string own = line.substr(kovris + 9, diff - kovris - 9);
    EXPECT_EQ(inch_text_faults(line_of(mm.out, start) + "\n", start + own + "\n"), "") << line;
    const std::vector<double> a = numbers_of(line.substr(0, kovris)), b = numbers_of(own),
                              d = numbers_of(line.substr(diff));
    ASSERT_EQ(b.size(), d.size()) << line;
    ASSERT_GE(a.size(), b.size()) << line;
    const std::size_t skip = a.size() - b.size();  // the fit range
    for (std::size_t k = 0; k < d.size(); ++k)
      EXPECT_NEAR(d[k], a[skip + k] - b[k], 1e-9) << line;
  }
  // The solver's own: inches and wavelengths of the same point, the
  // wavelength 29.9792 mm, 1.18028 inches.
  const std::vector<double> pc = numbers_of(line_of(r.out, "# phase centre ("));
  ASSERT_GE(pc.size(), 8u);
  for (std::size_t k : {2u, 4u, 6u})
    EXPECT_NEAR(pc[k], pc[k + 1] * 29.9792458 / 25.4, 0.0005 * 1.1803 + 0.00005) << k;
  EXPECT_EQ(line_of(r.out, "# dish 23.6 inches: gain ").empty(), false) << r.out;
  EXPECT_EQ(line_of(r.out, "# surface 0.02 inches rms: Ruze loss ").empty(), false);
}

/// A folder of stand-in solver programs: `openems_body` as openEMS, and an
/// nf2ff that does nothing.
std::string stand_in_solver(const std::string& dir, const std::string& openems_body) {
  const std::string bin = dir + "/bin";
  mkdir(bin.c_str(), 0755);
  script_file(bin + "/openEMS", openems_body);
  script_file(bin + "/nf2ff", "exit 0\n");
  return bin;
}

/// A solver that replays the files of a kept run in `record` (the port's
/// voltage and current, the far-field tool's two files) and says the
/// version and the last time step and field energy given, so that runs of
/// the same model give the same figures.
std::string replaying_solver(const std::string& dir, const std::string& record,
                             const std::string& log) {
  const std::string bin = dir + "/replay";
  mkdir(bin.c_str(), 0755);
  script_file(bin + "/openEMS", "cat <<'EOF'\n" + log + "EOF\ncp '" + record + "/port_ut1' '" +
                                    record + "/port_it1' .\n");
  script_file(bin + "/nf2ff", "cp '" + record + "/'\"${1%.xml}.h5\" .\n");
  return bin;
}

/// The text's line `line` split at its " (KOVRIS ...)": the solver's line,
/// and the program's line in the same words (the solver's when the two
/// are the same, and nothing is added).
std::pair<std::string, std::string> mine_and_kovris(const std::string& line) {
  const std::size_t at = line.find(" (KOVRIS ");
  if (at == std::string::npos) return {line, line};
  const std::size_t colon = line.find(": ");
  std::string theirs = line.substr(at + 9);
  const std::size_t diff = theirs.find("; difference ");
  theirs = diff == std::string::npos ? theirs.substr(0, theirs.size() - 1) : theirs.substr(0, diff);
  return {line.substr(0, at), line.substr(0, colon + 2) + theirs};
}

/// The plane's phase centre (mm behind the mouth) fitted to the table's
/// levels and phases from the axis to `to_deg` by weighted least squares,
/// phase = a + b cos(theta), each row weighted by its power, sin(theta) and
/// its trapezoid share; the centre is -b / k.
double fitted_centre_mm(JsonHeld& j, const std::string& plane, double to_deg, double lambda_mm) {
  std::vector<double> x, phase, w;
  double unwrapped = 0, last = 0;
  for (std::size_t k = 0;; ++k) {
    const std::string at = "[" + std::to_string(k) + "]";
    if (!j.has("table.angles_deg" + at)) break;
    const double deg = j.number("table.angles_deg" + at);
    if (deg > to_deg + 1e-6) break;
    const double p = j.number("table.phases_" + plane + "_deg" + at) * kPi / 180;
    double step = p - last;
    while (step > kPi) step -= 2 * kPi;
    while (step < -kPi) step += 2 * kPi;
    unwrapped = k == 0 ? p : unwrapped + step;
    last = p;
    const double a = std::pow(10, j.number("table.levels_" + plane + "_db" + at) / 20);
    const double t = deg * kPi / 180;
    x.push_back(std::cos(t));
    phase.push_back(unwrapped);
    w.push_back(a * a * std::sin(t) * (k == 0 ? 0.5 : 1));
  }
  if (!w.empty()) w.back() *= 0.5;
  double sw = 0, sx = 0, sp = 0;
  for (std::size_t k = 0; k < w.size(); ++k) sw += w[k], sx += w[k] * x[k], sp += w[k] * phase[k];
  double sxx = 0, sxp = 0;
  for (std::size_t k = 0; k < w.size(); ++k) {
    sxx += w[k] * (x[k] - sx / sw) * (x[k] - sx / sw);
    sxp += w[k] * (x[k] - sx / sw) * (phase[k] - sp / sw);
  }
  return -(sxp / sxx) / (2 * kPi / lambda_mm);
}

TEST(SimulateSolver, TheJsonOfARunHoldsEveryFigureOfItsText) {
  // One real coarse run of the 15 dB horn with a dish, in JSON (read
  // against the schema by run_kovris_with), its files kept; then the same
  // run replayed from those files, as text and as JSON, so that the two
  // hold the same solver figures and each of the JSON's is held to the
  // text's.
  const std::string dir = make_temp_dir();
  ASSERT_EQ(run_kovris(script('H', "10000 22.86 10.16 15\nn\nyes\n\nh15.ps"), dir).status, 0);
  const std::vector<std::string> args = {"simulate", "h15.ps", "--mesh", "coarse", "--threads",
                                         "4", "--fd", "0.5", "--dish", "600", "--surface-rms",
                                         "0.5", "--elevation", "0", "--receiver-temp", "30"};
  std::vector<std::string> kept = args;
  kept.insert(kept.end(), {"--keep", "rec", "--json"});
  const auto started = std::chrono::steady_clock::now();
  const RunResult real = run_kovris_with(kept, "", dir, 300, {"TMPDIR=" + dir});
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_EQ(real.status, 0) << real.err;
  {
    JsonHeld j(read_json(real.out));
    // The real run's figures against the fine mesh's (see the first test).
    EXPECT_NEAR(j.number("directivity_dbi"), 15.13, 0.35);
    EXPECT_NEAR(j.number("s11_db"), -16.9, 1.5);
    // Realized gain = directivity x (1 - |S11|^2), at full precision.
    EXPECT_NEAR(j.number("gain_dbi"),
                j.number("directivity_dbi") +
                    10 * std::log10(1 - std::pow(10, j.number("s11_db") / 10)),
                1e-9);
    EXPECT_GT(j.number("solver.run_time_seconds"), 0);
    EXPECT_LT(j.number("solver.run_time_seconds"), wall);
    EXPECT_EQ(j.raw("input.keep"), "\"rec\"");
    EXPECT_EQ(j.raw("design.kind"), "\"pyramidal\"");
  }
  // The replay: version, last step and energy as the stand-in says them;
  // an energy above -50 dB, so that the report warns.
  const std::string bin = replaying_solver(
      dir, dir + "/rec",
      " | openEMS 64bit -- version v0.0.35-replay\n"
      "[@  3s] Timestep:         1234 || Speed:   40.1 MC/s (1.000e-02 s/TS) @ 10% || "
      "Energy: ~1.00e-05 (- 44.37dB)\n");
  const std::vector<std::string> env = {"TMPDIR=" + dir, "PATH=" + bin + ":/usr/bin:/bin"};
  const RunResult text = run_kovris_with(args, "", dir, 60, env);
  {
    // With a TEMPLATE, --inches is for the dish's lengths: the same run,
    // the dish and its surface typed in inches (600 mm and 0.5 mm), reports
    // every length in inches and every other figure alike.
    std::vector<std::string> inch = args;
    for (std::size_t k = 1; k < inch.size(); ++k) {
      if (inch[k - 1] == "--dish") inch[k] = "23.62204724409449";
      if (inch[k - 1] == "--surface-rms") inch[k] = "0.01968503937007874";
    }
    inch.push_back("--inches");
    const RunResult in = run_kovris_with(inch, "", dir, 60, env);
    ASSERT_EQ(in.status, 0) << in.err;
    EXPECT_NE(in.out.find("\n# dish 23.622 inches: gain "), std::string::npos) << in.out;
    EXPECT_EQ(inch_text_faults(text.out, in.out, {"# run: "}), "");
  }
  const auto replayed = std::chrono::steady_clock::now();
  const RunResult json = run_kovris_with(with_json(args), "", dir, 60, env);
  const double replay_wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - replayed).count();
  ASSERT_EQ(text.status, 0) << text.err;
  ASSERT_EQ(json.status, 0) << json.err;
  ASSERT_EQ(split_lines(json.out).size(), 1u);
  JsonHeld j(read_json(json.out));
  ASSERT_FALSE(j.has("")) << j.raw("");
  j.is("command", "\"simulate\"");
  hold_input(j, with_json(args));
  j.is("design.kind", "\"pyramidal\"");
  j.is("design.source", "\"h15.ps\"");
  const std::string out = text.out;
  hold_design_header(j, line_starting(out, "# 10000 MHz, "));
  // The labels among the figures ("-3 dB beamwidth") stay labels in the
  // differences; only the figures are taken from each other.
  for (const char* start : {"# dish 600 mm: "}) {
    const std::string line = line_starting(out, start);
    const std::size_t diff = line.find("; difference ");
    ASSERT_NE(diff, std::string::npos) << line;
    EXPECT_NE(line.find("-3 dB beamwidth ", diff), std::string::npos) << line;
    EXPECT_EQ(line.find(" 0 dB beamwidth", diff), std::string::npos) << line;
  }

  j.is("solver.version", "\"v0.0.35-replay\"");
  EXPECT_NE(out.find("by openEMS v0.0.35-replay (FDTD)"), std::string::npos);
  j.is("solver.mesh", "\"coarse\"");
  const std::vector<std::string> mesh = number_texts(line_starting(out, "# mesh coarse: "));
  ASSERT_EQ(mesh.size(), 6u);
  j.printed("solver.cell_mm", mesh[0]);
  j.printed("solver.cells_per_wavelength", mesh[1]);
  for (int k = 0; k < 3; ++k) j.printed("solver.mesh_lines[" + std::to_string(k) + "]", mesh[2 + k]);
  j.printed("solver.cells", mesh[5]);
  const std::vector<std::string> run = number_texts(line_starting(out, "# run: "));
  ASSERT_EQ(run.size(), 5u);
  j.exact("solver.time_steps", 1234);
  j.printed("solver.time_steps", run[0]);
  j.exact("solver.energy_db", -44.37);
  j.printed("solver.energy_db", run[1]);
  j.near("solver.run_time_seconds", replay_wall / 2, replay_wall / 2);
  j.printed("solver.threads", run[4]);

  // The band's table: "# MHz S11_dB", then "# 8000 -24.69" a row.
  std::vector<std::vector<std::string>> band;
  bool in_band = false;
  for (const std::string& line : split_lines(out)) {
    if (line == "# MHz S11_dB") {
      in_band = true;
    } else if (in_band && line.rfind("# S11 at ", 0) == 0) {
      break;
    } else if (in_band) {
      band.push_back(number_texts(line));
    }
  }
  ASSERT_EQ(band.size(), 9u);
  for (std::size_t k = 0; k < band.size(); ++k) {
    ASSERT_EQ(band[k].size(), 2u);
    j.printed("s11_band.freqs_mhz[" + std::to_string(k) + "]", band[k][0]);
    j.printed("s11_band.levels_db[" + std::to_string(k) + "]", band[k][1]);
  }
  j.no_more("s11_band.freqs_mhz", band.size());
  j.no_more("s11_band.levels_db", band.size());
  j.printed("s11_db", number_texts(line_starting(out, "# S11 at 10000 MHz: ")).at(1));
  for (const char* figure : {"directivity", "gain"}) {
    const auto [mine, theirs] = mine_and_kovris(line_starting(out, std::string("# ") + figure + ": "));
    j.printed(std::string(figure) + "_dbi", number_texts(mine).at(0));
    j.printed(std::string("kovris.") + figure + "_dbi", number_texts(theirs).at(0));
  }

  // The table: every degree to 180, the phases held by the phase centres
  // fitted to them.
  std::size_t rows = 0;
  for (const std::string& line : split_lines(out)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> n = number_texts(line);
    ASSERT_EQ(n.size(), 3u) << line;
    const std::string at = "[" + std::to_string(rows++) + "]";
    j.printed("table.angles_deg" + at, n[0]);
    j.printed("table.levels_e_db" + at, n[1]);
    j.printed("table.levels_h_db" + at, n[2]);
  }
  ASSERT_EQ(rows, 181u);
  for (const char* column : {"table.angles_deg", "table.levels_e_db", "table.levels_h_db",
                             "table.phases_e_deg", "table.phases_h_deg"})
    j.no_more(column, rows);
  const std::string centres = mine_and_kovris(line_starting(out, "# phase centre (fit ")).first;
  const std::vector<std::string> c = number_texts(centres.substr(centres.find("): ")));
  ASSERT_EQ(c.size(), 6u) << centres;
  const double lambda = 299792.456 / 10000;
  // The fit to rows a degree apart stands within a few hundredths of a
  // millimetre of the program's to samples half a degree apart.
  EXPECT_NEAR(fitted_centre_mm(j, "e", 53.13, lambda), std::strtod(c[0].c_str(), nullptr), 0.3);
  EXPECT_NEAR(fitted_centre_mm(j, "h", 53.13, lambda), std::strtod(c[2].c_str(), nullptr), 0.3);
  for (std::size_t k = 0; k < rows; ++k)
    for (const char* plane : {"e", "h"}) {
      const std::string path = std::string("table.phases_") + plane + "_deg[" + std::to_string(k) + "]";
      // Past the fit's range a phase is held to its range alone.
      j.near(path, 0, 180);
    }
  j.exact("table.phases_e_deg[0]", 0);
  j.exact("table.phases_h_deg[0]", 0);

  // The summary's lines, the solver's figures and the program's beside.
  std::string mine, theirs;
  bool summary = false;
  for (const std::string& line : split_lines(out)) {
    if (line.rfind("# -3 dB beamwidth: ", 0) == 0) summary = true;
    if (!summary) continue;
    const auto [m, t] = mine_and_kovris(line);
    mine += m + "\n";
    theirs += t + "\n";
  }
  hold_summary(j, "", mine);
  // The program's summary has no dish as a whole: its lines are the
  // solver's.
  hold_summary(j, "kovris.", theirs.substr(0, theirs.find("# dish pattern: ")));

  std::vector<std::string> warnings;
  for (const std::string& line : split_lines(out))
    if (line.rfind("# warning: ", 0) == 0) warnings.push_back(line.substr(2));
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings[0].rfind("warning: the field energy fell only to -44.4 dB in the ", 0), 0u)
      << warnings[0];
  for (std::size_t k = 0; k < warnings.size(); ++k)
    j.is("warnings[" + std::to_string(k) + "]", "\"" + warnings[k] + "\"");
  j.no_more("warnings", warnings.size());
  j.all_held();
}

TEST(SimulateSolver, FailuresAreReportedAndTheWorkingFolderRemoved) {
  struct Case {
    const char* what;
    std::string openems;  ///< the stand-in's script
    std::string message;
  } cases[] = {
      {"fails", "echo 'openEMS: Error File-Loading failed'\nexit 3\n",
       "kovris simulate: openEMS failed with status 3: openEMS: Error File-Loading failed\n"},
      {"is killed", "kill -9 $$\n", "kovris simulate: openEMS was killed (signal 9)\n"},
      {"drops a port plane",
       "echo 'Warning: Unused primitive (Box) detected in property: port_excite_1!'\nexit 0\n",
       "kovris simulate: the solver left part of the model unused (a port plane off the mesh "
       "lines): no result\n"},
      {"writes nothing", "exit 0\n",
       "kovris simulate: the solver wrote no port voltage: the port's file holds fewer than two "
       "samples\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = make_temp_dir();
    const std::string tmp = dir + "/tmp";
    mkdir(tmp.c_str(), 0755);
    const std::string bin = stand_in_solver(dir, c.openems);
    const RunResult r = run_kovris_with(
        {"simulate", "--freq", "10000", "--guide", "WR90", "--horn", kHorn15, "--mesh", "coarse"},
        "", dir, 60, {"TMPDIR=" + tmp, "PATH=" + bin + ":/usr/bin:/bin"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    ASSERT_GE(r.err.size(), c.message.size()) << r.err;
    EXPECT_EQ(r.err.substr(r.err.size() - c.message.size()), c.message) << r.err;
    EXPECT_TRUE(empty_folder(tmp)) << run_shell("ls -AR " + tmp).out;
  }
}

TEST(SimulateSolver, UsageErrorsAreOneLineAndStatus2) {
  // None of these reaches the solver: the stand-in would leave a mark.
  const std::string dir = make_temp_dir();
  const std::string bin = stand_in_solver(dir, "echo ran > " + dir + "/ran\n");
  const std::vector<std::string> horn = {"simulate", "--freq", "10000", "--guide", "WR90",
                                         "--horn", kHorn15};
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> v = horn;
    v.insert(v.end(), extra.begin(), extra.end());
    return v;
  };
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {with({"--mesh", "big"}), "--mesh is coarse, normal or fine, not 'big'"},
      {with({"--threads", "0"}), "--threads needs a whole number from 1 to 4096, not '0'"},
      {with({"--threads", "2.5"}), "--threads needs a whole number from 1 to 4096, not '2.5'"},
      {with({"--fd", "0.01"}), "--fd must be from 0.05 to 100"},
      {with({"--plot", "p.txt"}), "--plot needs a file ending in .ps, .pdf or .svg, not 'p.txt'"},
      {with({"--cone", "100,150"}), "--horn and --cone name two horns; give one"},
      {{"simulate", "--freq", "10000", "--guide", "20", "--dual-mode", "30"},
       "no W2IMU feedhorn: the aperture of 30 mm is too small to carry the TM11 mode"},
      {{"simulate", "--freq", "10000", "--guide", "20", "--dual-mode", "42", "--plot", "p.svg"},
       "--plot draws the aperture method's pattern beside the solver's, and the program has "
       "none for the W2IMU feedhorn"},
      {{"simulate", "no-such.ps"}, "cannot read 'no-such.ps': No such file or directory"},
      {{"simulate", "no-such.ps", "--inches"},
       "a TEMPLATE holds the design; --freq, --guide, --horn, --cone, --dual-mode and --inches "
       "are for a design without one"},
      {{"simulate", "."}, "cannot read '.': it is a folder"},
      {with({"--dish", "600"}), "--dish needs the dish's --fd"},
      {with({"--fd", "0.5", "--elevation", "30"}), "--elevation needs the dish's --dish"},
      {with({"--fd", "0.5", "--dish", "600", "--elevation", "95"}),
       "--elevation must be from 0 to 90 degrees, not '95'"},
      {with({"--fd", "0.5", "--dish", "600", "--dish-plot", "d.txt"}),
       "--dish-plot needs a file ending in .ps, .eps, .pdf or .svg, not 'd.txt'"},
      // Lengths typed in inches are refused in inches: a round guide of
      // 15.24 mm is cut off below 1.8412 lambda / pi = 17.57 mm, 35.56 mm
      // carries no TM11 below 3.8317 lambda / pi = 36.57 mm, and a broad
      // side must exceed lambda / 2 = 14.99 mm, 0.5901 inches.
      {{"simulate", "--inches", "--freq", "10000", "--guide", "0.6", "--dual-mode", "1.6"},
       "no W2IMU feedhorn: the input waveguide of 0.6 inches is cut off at 10000 MHz"},
      {{"simulate", "--inches", "--freq", "10000", "--guide", "0.787", "--dual-mode", "1.4"},
       "no W2IMU feedhorn: the aperture of 1.4 inches is too small to carry the TM11 mode"},
      {{"simulate", "--inches", "--freq", "10000", "--guide", "0.5,0.2", "--horn", "3,2,1.5"},
       "--guide: the H-plane side 0.5 is not accepted here: no horn: a waveguide 0.5 inches "
       "wide is cut off at 10000 MHz (its broad side must exceed 0.5901 inches)"},
  };
  for (const auto& c : cases) {
    const RunResult r = run_kovris_with(c.args, "", dir, 30, {"PATH=" + bin + ":/usr/bin:/bin"});
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, "kovris simulate: " + c.message + "\n");
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(file_exists(dir + "/ran"));
  const RunResult help = run_kovris_with({"simulate", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.compare(0, 40, "Usage: kovris simulate [OPTIONS] TEMPLAT"), 0);
}

TEST(SimulateSolver, NoSolverOnThePathNamesTheDebianPackage) {
  const std::string dir = make_temp_dir();
  const RunResult r = run_kovris_with(
      {"simulate", "--freq", "10000", "--guide", "WR90", "--horn", kHorn15}, "", dir, 30,
      {"PATH=" + dir + "/nowhere"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "kovris simulate: the openEMS field solver is not installed: install the Debian "
            "package openems (and libhdf5-dev to build this program with it)\n");
  // With --json the same words are the one error object, the same status.
  const RunResult j = run_kovris_with(
      {"simulate", "--freq", "10000", "--guide", "WR90", "--horn", kHorn15, "--json"}, "", dir,
      30, {"PATH=" + dir + "/nowhere"});
  EXPECT_EQ(j.status, 1);
  EXPECT_EQ(j.err, r.err);
  EXPECT_EQ(j.out,
            "{\"error\": \"the openEMS field solver is not installed: install the Debian "
            "package openems (and libhdf5-dev to build this program with it)\"}\n");
}

TEST(SimulateSolver, AModelTooLargeForTheMemoryIsRefusedBeforeTheRun) {
  // A 3 m horn at 10 GHz at the fine mesh: 6000 x 6000 lines across and
  // about 6200 along, 2.2e11 cells at about 110 bytes each, 24 TB.
  const std::string dir = make_temp_dir();
  const std::string bin = stand_in_solver(dir, "echo ran > " + dir + "/ran\n");
  const RunResult r = run_kovris_with({"simulate", "--freq", "10000", "--guide", "WR90", "--horn",
                                       "3000,3000,3000", "--mesh", "fine"},
                                      "", dir, 60, {"PATH=" + bin + ":/usr/bin:/bin"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("kovris simulate: the model at the fine mesh has "), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find(" GB free: it is not run\n"), std::string::npos) << r.err;
  EXPECT_FALSE(file_exists(dir + "/ran"));
  // With --json the line's words are the one error object too.
  const RunResult j = run_kovris_with({"simulate", "--freq", "10000", "--guide", "WR90", "--horn",
                                       "3000,3000,3000", "--mesh", "fine", "--json"},
                                      "", dir, 60, {"PATH=" + bin + ":/usr/bin:/bin"});
  // (The free memory its words give may differ from the run before.)
  EXPECT_EQ(j.status, 1);
  ASSERT_EQ(j.err.compare(0, 17, "kovris simulate: "), 0) << j.err;
  EXPECT_EQ(j.out, "{\"error\": \"" + j.err.substr(17, j.err.size() - 18) + "\"}\n");
  EXPECT_FALSE(file_exists(dir + "/ran"));
}

TEST(SimulateSolver, CtrlCStopsTheSolverAndRemovesTheWorkingFolder) {
  // The stand-in reports a time step and waits; Ctrl-C (SIGINT) reaches the
  // program as at a terminal.
  const std::string dir = make_temp_dir();
  const std::string tmp = dir + "/tmp";
  mkdir(tmp.c_str(), 0755);
  const std::string bin = stand_in_solver(
      dir, "echo $$ > " + dir + "/solver.pid\n"
           "echo '[@ 1s] Timestep: 10 || Speed: 1 MC/s || Energy: ~1e-3 (- 0.00dB)'\n"
           "exec sleep 60\n");
  const ShellResult r = run_shell(
      "cd " + dir + " && TMPDIR=" + tmp + " PATH=" + bin +
      ":/usr/bin:/bin \"$KOVRIS\" simulate --freq 10000 --guide WR90 --horn " + kHorn15 +
      " --mesh coarse 2> err.txt & pid=$!; "
      "for i in $(seq 100); do grep -q 'time step' " + dir + "/err.txt 2>/dev/null && break; "
      "sleep 0.1; done; kill -INT $pid; wait $pid; echo status $?");
  EXPECT_EQ(r.out, "status 1\n");
  const std::string err = read_file(dir + "/err.txt");
  EXPECT_NE(err.find("kovris simulate: stopped: openEMS was interrupted\n"), std::string::npos)
      << err;
  EXPECT_TRUE(empty_folder(tmp)) << run_shell("ls -AR " + tmp).out;
  // No solver left running.
  const std::string pid = read_file(dir + "/solver.pid");
  ASSERT_FALSE(pid.empty());
  EXPECT_NE(run_shell("kill -0 " + pid).status, 0);
}

/// A stand-in that says it runs (its process and a sleep it started
/// written to solver.pid and sleeper.pid in `dir`), then waits.
std::string waiting_solver(const std::string& dir) {
  return "echo $$ > " + dir + "/solver.pid\n"
         "sleep 60 & echo $! > " + dir + "/sleeper.pid\n"
         "echo '[@ 1s] Timestep: 10 || Speed: 1 MC/s || Energy: ~1e-3 (- 0.00dB)'\n"
         "wait\n";
}

TEST(SimulateSolver, EverySignalThatEndsARunStopsTheSolverAndRemovesItsFolder) {
  // A closed terminal (SIGHUP), Ctrl-\ (SIGQUIT), Ctrl-C (SIGINT) and a
  // termination request (SIGTERM), each while openEMS runs and while nf2ff
  // runs: the program says it stopped, status 1, and neither the stand-in
  // nor the sleep it started is left, nor the working folder.
  for (int sig : {SIGHUP, SIGQUIT, SIGINT, SIGTERM}) {
    for (const std::string program : {"openEMS", "nf2ff"}) {
      SCOPED_TRACE(program + " signal " + std::to_string(sig));
      const std::string dir = make_temp_dir();
      const std::string tmp = dir + "/tmp";
      mkdir(tmp.c_str(), 0755);
      const std::string bin =
          stand_in_solver(dir, program == "openEMS" ? waiting_solver(dir) : "exit 0\n");
      if (program == "nf2ff") script_file(bin + "/nf2ff", waiting_solver(dir));
      const ShellResult r = run_shell(
          "cd " + dir + " && TMPDIR=" + tmp + " PATH=" + bin +
          ":/usr/bin:/bin \"$KOVRIS\" simulate --freq 10000 --guide WR90 --horn " + kHorn15 +
          " --mesh coarse > out.txt 2> err.txt & pid=$!; "
          "for i in $(seq 100); do [ -s " + dir + "/sleeper.pid ] && break; sleep 0.05; done; "
          "kill -" + std::to_string(sig) + " $pid; wait $pid; echo status $?");
      EXPECT_EQ(r.out, "status 1\n");
      const std::string err = read_file(dir + "/err.txt");
      const std::string last = "kovris simulate: stopped: " + program + " was interrupted\n";
      ASSERT_GE(err.size(), last.size()) << err;
      EXPECT_EQ(err.substr(err.size() - last.size()), last) << err;
      EXPECT_EQ(read_file(dir + "/out.txt"), "");
      EXPECT_TRUE(empty_folder(tmp)) << run_shell("ls -AR " + tmp).out;
      const std::string solver = read_file(dir + "/solver.pid");
      const std::string sleeper = read_file(dir + "/sleeper.pid");
      ASSERT_FALSE(solver.empty());
      ASSERT_FALSE(sleeper.empty());
      EXPECT_FALSE(running(solver)) << solver;
      EXPECT_FALSE(running(sleeper)) << sleeper;
      EXPECT_EQ(left_running(dir), "");
    }
  }
}

TEST(SimulateSolver, CtrlZSuspendsTheSolverWithTheProgramAndFgResumesIt) {
  // The solver runs in a group of its own, which the terminal's Ctrl-Z
  // (SIGTSTP) and fg (SIGCONT) reach only through the program: the stand-in
  // and its sleep are stopped (T) while the program is, and run (S, asleep)
  // again after it continues.
  const std::string dir = make_temp_dir();
  const std::string tmp = dir + "/tmp";
  mkdir(tmp.c_str(), 0755);
  const std::string bin = stand_in_solver(dir, waiting_solver(dir));
  auto state = [&](const char* file) {
    return "$(sed 's/.*) //' /proc/$(cat " + dir + "/" + file + ")/stat | cut -c1)";
  };
  const ShellResult r = run_shell(
      "cd " + dir + " && TMPDIR=" + tmp + " PATH=" + bin +
      ":/usr/bin:/bin \"$KOVRIS\" simulate --freq 10000 --guide WR90 --horn " + kHorn15 +
      " --mesh coarse > out.txt 2> err.txt & pid=$!; "
      "for i in $(seq 100); do [ -s " + dir + "/sleeper.pid ] && break; sleep 0.05; done; "
      "kill -TSTP $pid; sleep 0.3; echo stopped $(sed 's/.*) //' /proc/$pid/stat | cut -c1) " +
      state("solver.pid") + " " + state("sleeper.pid") +
      "; kill -CONT $pid; sleep 0.3; echo continued " + state("solver.pid") + " " +
      state("sleeper.pid") + "; kill -TERM $pid; wait $pid; echo status $?");
  EXPECT_EQ(r.out, "stopped T T T\ncontinued S S\nstatus 1\n");
  EXPECT_TRUE(empty_folder(tmp)) << run_shell("ls -AR " + tmp).out;
  EXPECT_EQ(left_running(dir), "");
}

TEST(SimulateSolver, AClosedOutputStopsTheSolverAndRemovesItsFolder) {
  // `kovris simulate ... 2>&1 | head -2`: the progress line after head has
  // gone cannot be written; with the default SIGPIPE of a user's shell the
  // program still ends by itself, status 1, the stand-in (which would
  // report time steps for ever) and its folder gone.
  const std::string dir = make_temp_dir();
  const std::string tmp = dir + "/tmp";
  mkdir(tmp.c_str(), 0755);
  const std::string bin = stand_in_solver(
      dir, "echo $$ > " + dir + "/solver.pid\n"
           "i=0; while :; do\n"
           "  echo \"[@ 1s] Timestep: $i || Speed: 1 MC/s || Energy: ~1e-3 (- 0.00dB)\"\n"
           "  i=$((i+1)); sleep 0.05\n"
           "done\n");
  const ShellResult r = run_shell(
      "cd " + dir + " && { TMPDIR=" + tmp + " PATH=" + bin +
      ":/usr/bin:/bin \"$KOVRIS\" simulate --freq 10000 --guide WR90 --horn " + kHorn15 +
      " --mesh coarse 2>&1; echo $? > status; } | head -2");
  EXPECT_NE(r.out.find(" cells at the coarse mesh, about "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nkovris simulate: solver: time step 0, field energy"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(read_file(dir + "/status"), "1\n");
  EXPECT_TRUE(empty_folder(tmp)) << run_shell("ls -AR " + tmp).out;
  const std::string solver = read_file(dir + "/solver.pid");
  ASSERT_FALSE(solver.empty());
  EXPECT_FALSE(running(solver)) << solver;
  EXPECT_EQ(left_running(dir), "");
}

TEST(SimulateSolver, TheRealSolverIsStoppedByAClosedPipeAndAHangUp) {
  // The 15 dB horn through openEMS itself, stopped early: by `2>&1 | head
  // -2` and by `kill -HUP`. Nothing runs in the working folder afterwards
  // (ps and /proc), and the folder is gone. The normal mesh on one thread
  // runs longer than the solver's first progress line (4 s) on any
  // machine, so that the closed pipe is met while it runs; it is stopped
  // there.
  const std::string dir = make_temp_dir();
  ASSERT_EQ(run_kovris(script('H', "10000 22.86 10.16 15\nn\nyes\n\nh15.ps"), dir).status, 0);
  const std::string tmp = dir + "/tmp";
  mkdir(tmp.c_str(), 0755);
  const std::string run = "TMPDIR=" + tmp +
                          " \"$KOVRIS\" simulate h15.ps --mesh normal --threads 1";
  {
    SCOPED_TRACE("| head -2");
    const ShellResult r =
        run_shell("cd " + dir + " && { " + run + " 2>&1; echo $? > status; } | head -2");
    EXPECT_NE(r.out.find(" cells at the normal mesh, about "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nkovris simulate: solver: time step "), std::string::npos) << r.out;
    EXPECT_EQ(read_file(dir + "/status"), "1\n");
    EXPECT_TRUE(empty_folder(tmp)) << run_shell("ls -AR " + tmp).out;
    EXPECT_EQ(left_running(tmp), "");
  }
  {
    SCOPED_TRACE("kill -HUP");
    // Sent once openEMS runs in the folder.
    const ShellResult r = run_shell(
        "cd " + dir + " && " + run + " > out.txt 2> err.txt & pid=$!; "
        "for i in $(seq 200); do for p in /proc/[0-9]*; do "
        "case $(readlink $p/cwd 2>/dev/null) in " + tmp + "/*) found=$p;; esac; done; "
        "[ -n \"$found\" ] && break; sleep 0.05; done; "
        "kill -HUP $pid; wait $pid; echo status $?; [ -n \"$found\" ] && echo found");
    EXPECT_EQ(r.out, "status 1\nfound\n");
    EXPECT_NE(read_file(dir + "/err.txt").find("kovris simulate: stopped: openEMS was interrupted\n"),
              std::string::npos)
        << read_file(dir + "/err.txt");
    EXPECT_EQ(read_file(dir + "/out.txt"), "");
    EXPECT_TRUE(empty_folder(tmp)) << run_shell("ls -AR " + tmp).out;
    EXPECT_EQ(left_running(tmp), "");
  }
}

TEST(SimulateSolver, MoreThreadsThanThisProcessMayUseIsAUsageError) {
  // The process bound to one of its CPUs (taskset), then to two: --threads 2
  // is refused on one, naming it, before the solver starts; on two it is
  // what the solver is told.
  if (run_shell("command -v taskset").status != 0) GTEST_SKIP() << "no taskset";
  cpu_set_t mine;
  CPU_ZERO(&mine);
  ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
  std::vector<int> cpus;
  for (int c = 0; c < CPU_SETSIZE && cpus.size() < 2; ++c)
    if (CPU_ISSET(c, &mine)) cpus.push_back(c);
  const std::string dir = make_temp_dir();
  const std::string bin = stand_in_solver(dir, "echo \"$@\" > " + dir + "/args\n");
  const std::string simulate = " \"$KOVRIS\" simulate --freq 10000 --guide WR90 --horn " +
                               std::string(kHorn15) + " --mesh coarse --threads 2 2>&1";
  const ShellResult one = run_shell("cd " + dir + " && TMPDIR=" + dir + " PATH=" + bin +
                                    ":/usr/bin:/bin taskset -c " + std::to_string(cpus[0]) +
                                    simulate + "; echo status $?");
  EXPECT_EQ(one.out,
            "kovris simulate: --threads 2 is more than the 1 CPU this process may use\n"
            "status 2\n");
  EXPECT_FALSE(file_exists(dir + "/args"));
  if (cpus.size() < 2) GTEST_SKIP() << "one CPU only";
  const ShellResult two = run_shell("cd " + dir + " && TMPDIR=" + dir + " PATH=" + bin +
                                    ":/usr/bin:/bin taskset -c " + std::to_string(cpus[0]) +
                                    "," + std::to_string(cpus[1]) + simulate +
                                    "; echo status $?");
  EXPECT_NE(two.out.find(" on 2 threads\n"), std::string::npos) << two.out;
  // The stand-in wrote no results.
  EXPECT_NE(two.out.find("the solver wrote no port voltage"), std::string::npos) << two.out;
  EXPECT_EQ(two.out.substr(two.out.size() - 9), "status 1\n") << two.out;
  EXPECT_NE(read_file(dir + "/args").find("--numThreads=2"), std::string::npos)
      << read_file(dir + "/args");
}

}  // namespace
