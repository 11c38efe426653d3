// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/guide_option.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "console/command.h"
#include "console/units.h"

namespace {

struct GuideRun {
  std::ostringstream out, err;
  bool ok = false;
  Antenna a;
};

/// "kovris demo ARGS" read, then --freq and --guide into the record.
void run(const std::vector<std::string>& args, GuideRun& r) {
  std::vector<const char*> argv = {"kovris", "demo"};
  for (const std::string& s : args) argv.push_back(s.c_str());
  Command cmd("demo", "help\n", r.out, r.err);
  r.ok = cmd.read(static_cast<int>(argv.size()), argv.data(),
                  {{"freq", "MHZ"}, {"guide", "H_WG,E_WG"}}) &&
         read_frequency(cmd, r.a) && read_rectangular_guide(cmd, r.a);
}

TEST(GuideOption, StandardNamesAndSides) {
  struct Case {
    std::vector<std::string> args;
    double h, e;
  };
  // WR-90 is 0.9 by 0.4 inches; 10 GHz suits it.
  const Case cases[] = {
      {{"--freq", "10000", "--guide", "WR90"}, 0.9 * 25.4, 0.4 * 25.4},
      {{"--freq", "10000", "--guide", "wr-90"}, 0.9 * 25.4, 0.4 * 25.4},
      // A standard guide is exact in inches too.
      {{"--freq", "10000", "--guide", "WR-90", "--inches"}, 0.9 * 25.4,
       0.4 * 25.4},
      {{"--freq", "10000", "--guide", "22.86,10.16"}, 22.86, 10.16},
      // Sides in inches go through the unit switch's single-precision 25.4.
      {{"--freq", "10000", "--guide", "0.9,0.4", "--inches"},
       0.9 * static_cast<double>(25.4f), 0.4 * static_cast<double>(25.4f)},
  };
  for (const Case& c : cases) {
    GuideRun r;
    run(c.args, r);
    ASSERT_TRUE(r.ok) << r.err.str();
    EXPECT_DOUBLE_EQ(r.a.H_wg, c.h);
    EXPECT_DOUBLE_EQ(r.a.E_wg, c.e);
    // 299792456 m/s over 10 GHz.
    EXPECT_DOUBLE_EQ(r.a.wavelength, 29.9792456);
  }
  EXPECT_FALSE(english_in_force());
}

TEST(GuideOption, RefusalsAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
  };
  const Case cases[] = {
      // 2 x 10 mm is below the wavelength of just under 30 mm, 0.98 x 31 mm
      // above it: get_wg's own words, after the side they refuse.
      {{"--freq", "10000", "--guide", "10,5"},
       "kovris demo: --guide: the H-plane side 10 is not accepted here: "
       "ERROR - frequency out of waveguide range\n"},
      {{"--freq", "10000", "--guide", "31,10"},
       "kovris demo: --guide: the H-plane side 31 is not accepted here: "
       "ERROR - frequency out of waveguide range\n"},
      {{"--freq", "10000", "--guide", "WR28"},
       "kovris demo: --guide: ERROR - frequency out of waveguide range\n"},
      {{"--freq", "10000", "--guide", "22.86,0"},
       "kovris demo: --guide: the E-plane side 0 is not accepted here: enter "
       "a number from 0.001 to 1000000.\n"},
      // Of two wrong sides the first is named: the broad side is tested
      // against the wavelength before the narrow side is read.
      {{"--freq", "10368", "--guide", "-22.86,-10.16"},
       "kovris demo: --guide: the H-plane side -22.86 is not accepted here: "
       "ERROR - frequency out of waveguide range\n"},
      {{"--freq", "10368", "--guide", "0,0"},
       "kovris demo: --guide: the H-plane side 0 is not accepted here: "
       "ERROR - frequency out of waveguide range\n"},
      {{"--freq", "10000", "--guide", "22.86,1e999"},
       "kovris demo: --guide: the E-plane side 1e999 is too large to use: "
       "enter a number from 0.001 to 1000000.\n"},
      {{"--freq", "10000", "--guide", "WR91"},
       "kovris demo: unknown waveguide 'WR91'\n"},
      {{"--freq", "10000", "--guide", "22.86"},
       "kovris demo: --guide needs H_WG,E_WG or a standard guide such as "
       "WR90, not '22.86'\n"},
      {{"--freq", "0", "--guide", "WR90"},
       "kovris demo: --freq: The answer 0 is not accepted here: enter a "
       "number from 0.001 to 10000000.\n"},
      {{"--freq", "10000"}, "kovris demo: --guide is needed\n"},
  };
  for (const Case& c : cases) {
    GuideRun r;
    run(c.args, r);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.err.str(), c.line);
  }
  // Half a wavelength exactly, and 30 mm (0.98 x 30 = 29.4), are accepted.
  for (const char* guide : {"14.9896228,7", "30,10"}) {
    GuideRun r;
    run({"--freq", "10000", "--guide", guide}, r);
    EXPECT_TRUE(r.ok) << guide << r.err.str();
  }
}

TEST(GuideOption, TheGuideAsTypedForCommandsInTheirOwnUnit) {
  // The sides or the diameter as typed (kovris pattern and simulate read
  // them in their own exact inch), a standard guide's exact sides, and the
  // usage errors in their words.
  struct Case {
    std::vector<std::string> args;
    bool circular;
    const char* err;  ///< "" when read
    std::vector<std::string> typed;
  };
  const Case cases[] = {
      {{"--guide", "22.86,10.16"}, false, "", {"22.86", "10.16"}},
      {{"--guide", "WR-90"}, false, "", {}},
      {{"--guide", "WR-91"}, false, "kovris demo: unknown waveguide 'WR-91'\n", {}},
      {{"--guide", "22.86"}, false,
       "kovris demo: --guide needs H_WG,E_WG or a standard guide such as WR90, "
       "not '22.86'\n",
       {}},
      {{}, false, "kovris demo: --guide is needed\n", {}},
      {{"--guide", "20"}, true, "", {"20"}},
      {{"--guide", "1e999"}, true, "", {"1e999"}},
      {{"--guide", "WR90"}, true,
       "kovris demo: a conical horn's --guide is the circular guide's "
       "diameter, not 'WR90'\n",
       {}},
      {{"--guide", "20,10"}, true,
       "kovris demo: --guide needs the diameter, not '20,10'\n", {}},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"kovris", "demo"};
    for (const std::string& a : c.args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    Command cmd("demo", "help\n", out, err);
    ASSERT_TRUE(cmd.read(static_cast<int>(argv.size()), argv.data(),
                         {{"guide", "H_WG,E_WG"}}, false));
    std::vector<std::string> typed;
    std::optional<WaveguideSize> standard;
    bool read = false;
    if (c.circular) {
      std::string diameter;
      read = read_guide_diameter(cmd, "the diameter", diameter);
      if (read) typed = {diameter};
    } else {
      read = read_guide_sides(cmd, standard, typed);
    }
    EXPECT_EQ(err.str(), c.err) << c.args.size();
    EXPECT_EQ(read, std::string(c.err).empty());
    if (!read) continue;
    EXPECT_EQ(typed, c.typed);
    if (!c.circular && c.typed.empty()) {
      ASSERT_TRUE(standard);
      EXPECT_DOUBLE_EQ(standard->broad_mm, 0.9 * 25.4);
      EXPECT_DOUBLE_EQ(standard->narrow_mm, 0.4 * 25.4);
    }
  }
}

}  // namespace
