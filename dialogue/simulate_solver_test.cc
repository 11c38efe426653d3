// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris simulate` end to end: a coarse-mesh run of the 15 dB horn through
// the real field solver, checked against fine-mesh figures, and the ways a
// run fails (no solver, a model too large, Ctrl-C, a solver that fails or is
// killed), with stand-in solver programs on PATH for the failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"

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

/// A folder of stand-in solver programs: `openems_body` as openEMS, and an
/// nf2ff that does nothing.
std::string stand_in_solver(const std::string& dir, const std::string& openems_body) {
  const std::string bin = dir + "/bin";
  mkdir(bin.c_str(), 0755);
  script_file(bin + "/openEMS", openems_body);
  script_file(bin + "/nf2ff", "exit 0\n");
  return bin;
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
      {{"simulate", "no-such.ps"}, "cannot read 'no-such.ps'"},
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

}  // namespace
