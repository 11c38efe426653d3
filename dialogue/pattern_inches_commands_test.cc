// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// `kovris pattern --inches`: every length of its text in inches, each the
// same design's figure in mm over 25.4, for horns given by options and by
// templates, with and without a dish and the dish as a whole.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/support/inch_text.h"
#include "dialogue/support/kovris_run.h"

namespace {

/// One design, in mm and in inches: the lengths typed in inches are those
/// in mm over 25.4 exactly, so that both runs compute the same horn and
/// dish.
struct InchCase {
  const char* what;
  std::vector<std::string> mm, inches;  ///< after "pattern"
  /// Lines the inch text holds, as a reader checks them by eye.
  std::vector<std::string> lines;
};

std::vector<std::string> pattern_args(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"pattern"};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

TEST(PatternInches, EveryLengthOfTheTextIsInInchesAndTheFigureInMmOver254) {
  const std::string dir = make_temp_dir();
  // Entry H's 15 dB horn at 10 GHz on WR-90 as PostScript and as PDF, and
  // entry C's cone (20 mm guide, 100 mm aperture, 150 mm long) as SVG.
  for (const char* name : {"h15.ps", "h15.pdf"})
    ASSERT_EQ(run_kovris_with({"horn", "--freq", "10000", "--guide", "WR90", "--gain", "15",
                               "--template", name},
                              "", dir)
                  .status,
              0);
  ASSERT_EQ(run_kovris_with({"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
                             "--length", "150", "--template", "c.svg"},
                            "", dir)
                .status,
            0);
  const InchCase cases[] = {
      {"a horn of round inches: 0.9 by 0.4 inch guide, 3.1 by 2.3 inch mouth, 1.475 inches long",
       {"--freq", "10000", "--guide", "22.86,10.16", "--horn", "78.74,58.42,37.465", "--fd", "0.5",
        "--dish", "599.44"},
       {"--inches", "--freq", "10000", "--guide", "0.9,0.4", "--horn", "3.1,2.3,1.475", "--fd",
        "0.5", "--dish", "23.6"},
       {"# 10000 MHz, waveguide 0.9 inches x 0.4 inches, aperture H 3.1 inches x E 2.3 inches, "
        "axial length 1.475 inches",
        "# dish 23.6 inches: gain 34.23 dBi, -3 dB beamwidth 3.5 deg (surface error, blockage "
        "and feed losses not counted)"}},
      {"no dish: each plane fitted to its -10 dB angle, a standard guide by name",
       {"--freq", "10000", "--guide", "WR90", "--horn", "76.2,57.15,50.8", "--step", "5"},
       {"--freq", "10000", "--guide", "WR-90", "--horn", "3,2.25,2", "--step", "5", "--inches"},
       {"# 10000 MHz, waveguide 0.9 inches x 0.4 inches, aperture H 3 inches x E 2.25 inches, "
        "axial length 2 inches"}},
      {"an open guide: a beamwidth in words, the phase centre at the mouth",
       {"--freq", "10000", "--guide", "22.86,10.16", "--horn", "22.86,10.16,0", "--fd", "0.4",
        "--dish", "254"},
       {"--freq", "10000", "--guide", "0.9,0.4", "--horn", "0.9,0.4,0", "--fd", "0.4", "--dish",
        "10", "--inches"},
       {"# at the focus: the mean phase centre, 0.0000 inches inside the mouth"}},
      {"a cone by options with a rim angle, a point at the focus and the dish as a whole",
       {"--freq", "10000", "--guide", "20.32", "--cone", "101.6,152.4", "--rim-angle", "45",
        "--dish", "1016", "--focus-offset", "50.8", "--surface-rms", "0.762", "--elevation",
        "45", "--receiver-temp", "50"},
       {"--inches", "--freq", "10000", "--guide", "0.8", "--cone", "4,6", "--rim-angle", "45",
        "--dish", "40", "--focus-offset", "2", "--surface-rms", "0.03", "--elevation", "45",
        "--receiver-temp", "50"},
       {"# 10000 MHz, circular waveguide 0.8 inches, aperture diameter 4 inches, axial length 6 "
        "inches",
        "# at the focus: the point 2.0000 inches inside the mouth (--focus-offset)"}},
      {"entry H's template with the dish, its surface, its noise and the receiver",
       {"h15.ps", "--fd", "0.45", "--dish", "599.44", "--surface-rms", "0.508", "--elevation",
        "30", "--receiver-nf", "0.4"},
       {"h15.ps", "--fd", "0.45", "--dish", "23.6", "--surface-rms", "0.02", "--elevation", "30",
        "--receiver-nf", "0.4", "--inches"},
       {"# 10000 MHz, waveguide 0.9 inches x 0.4 inches, aperture H 3.1028 inches x E 2.2984 "
        "inches, axial length 1.4752 inches"}},
      {"the same template as PDF, an offset point at the focus in front of the mouth",
       {"h15.pdf", "--rim-angle", "58.1", "--focus-offset", "-6.35"},
       {"h15.pdf", "--rim-angle", "58.1", "--focus-offset", "-0.25", "--inches"},
       {"# at the focus: the point -0.2500 inches inside the mouth (--focus-offset)"}},
      {"entry C's cone as SVG on a dish",
       {"c.svg", "--fd", "0.4", "--dish", "762"},
       {"c.svg", "--fd", "0.4", "--dish", "30", "--inches"},
       {"# 10000 MHz, circular waveguide 0.7874 inches, aperture diameter 3.937 inches, axial "
        "length 5.9055 inches"}},
  };
  for (const InchCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult mm = run_kovris_with(pattern_args(c.mm), "", dir);
    const RunResult in = run_kovris_with(pattern_args(c.inches), "", dir);
    ASSERT_EQ(mm.status, 0) << mm.err;
    ASSERT_EQ(in.status, 0) << in.err;
    EXPECT_EQ(in.err, "");
    EXPECT_EQ(inch_text_faults(mm.out, in.out), "") << in.out;
    for (const std::string& line : c.lines)
      EXPECT_NE(in.out.find("\n" + line + "\n"), std::string::npos) << line << "\n" << in.out;
  }
}

TEST(PatternInches, TheReadmesExampleIsWhatTheProgramPrints) {
  // The README's section "In inches": its command, run, prints its text.
  const std::string readme = read_file(source_dir() + "/README.md");
  std::size_t at = readme.find("### In inches\n");
  ASSERT_NE(at, std::string::npos);
  auto block = [&](const std::string& kind) {
    at = readme.find("```" + kind + "\n", at);
    if (at == std::string::npos) return std::string("<no block>");
    at += kind.size() + 4;
    return readme.substr(at, readme.find("```\n", at) - at);
  };
  const std::string command = block("sh"), text = block("text");
  ASSERT_EQ(command.rfind("kovris pattern --inches ", 0), 0u) << command;
  const ShellResult r = run_shell("\"$KOVRIS\"" + command.substr(6));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, text);
  EXPECT_EQ(inch_text_faults(text, text).find("a length in mm"), std::string::npos);
}

TEST(PatternInches, TheCheckOfTheInchTextFindsALengthLeftInMmOrWrong) {
  // The check itself, on lines it must refuse: a length left in mm, one
  // not converted, one converted with too few digits, another word.
  const std::string mm = "# phase centre: E 33.18 mm (1.107), mean 32.43 mm\n1.00 -0.02\n";
  EXPECT_EQ(inch_text_faults(mm, "# phase centre: E 1.3063 inches (1.107), mean 1.2768 inches\n"
                                 "1.00 -0.02\n"),
            "");
  EXPECT_NE(inch_text_faults(mm, "# phase centre: E 33.18 mm (1.107), mean 1.2768 inches\n"
                                 "1.00 -0.02\n"),
            "");
  EXPECT_NE(inch_text_faults(mm, "# phase centre: E 33.18 inches (1.107), mean 1.2768 inches\n"
                                 "1.00 -0.02\n"),
            "");
  EXPECT_NE(inch_text_faults(mm, "# phase centre: E 1.31 inches (1.107), mean 1.28 inches\n"
                                 "1.00 -0.02\n"),
            "");
  EXPECT_NE(inch_text_faults(mm, "# phase centre: E 1.3063 inches (1.107), mean 1.2768 inches\n"
                                 "1.00 -0.03\n"),
            "");
  EXPECT_NE(inch_text_faults(mm, "# phase centre: E 1.3063 inches (1.107) mean 1.2768 inches\n"
                                 "1.00 -0.02\n"),
            "");
  // Words that hold the letters mm are no length.
  EXPECT_EQ(inch_text_faults("# symmetry planes\n", "# symmetry planes\n"), "");
}

}  // namespace
