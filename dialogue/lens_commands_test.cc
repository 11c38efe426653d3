// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// kovris lens beside entry L: for each design the command prints the
// entry's result lines byte for byte (the phase-centre check and the report
// without its pause), its JSON (read back by Python) holds every printed
// figure at full precision, --report writes the entry's saved file, and
// what the entry refuses the command refuses in the same words.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"

namespace {

struct LensDesign {
  bool inches;
  const char* diameter;
  const char* spacing;
  const char* h_wg;
  const char* e_wg;
  const char* h_aperture;
  const char* e_aperture;
  const char* axial_length;
};

std::vector<std::string> lens_args(const LensDesign& d) {
  std::vector<std::string> args = {
      "lens",     "--freq",    "10000",   "--diameter",
      d.diameter, "--spacing", d.spacing, "--guide",
      std::string(d.h_wg) + "," + d.e_wg,  "--horn",
      std::string(d.h_aperture) + "," + d.e_aperture + "," + d.axial_length};
  if (d.inches) args.push_back("--inches");
  return args;
}

/// The entry's answers up to the pause before the plate table, which "d"
/// answers.
std::string lens_answers(const LensDesign& d) {
  return std::string("10000\n") + d.diameter + "\n" + d.spacing + "\n" +
         d.h_wg + "\n" + d.e_wg + "\n" + d.axial_length + "\n" +
         d.h_aperture + "\n" + d.e_aperture + "\nd\n";
}

std::vector<std::string> lens_prompts(bool inches) {
  const std::string u = unit_text(inches);
  return {"\n\nMETAL PLATE LENS ANTENNA DESIGN\n\n",
          "\nFrequency in MHz: ",
          "Enter approximate lens diameter in " + u + ": ",
          "Enter EXACT lens plate spacing in " + u + ": ",
          // The waveguide question's sketch and hint.
          "         ____________     \n"
          "        |     E      |   waveguide  \n"
          "        |     ^ -->H |             Hint: for WR-90\n"
          "        |     |      |               H = 22.86 mm. = 0.9 in.,\n"
          "         ------------                E = 10.16 mm. = 0.4 in. \n\n",
          "\nEnter H-plane inside dimension of waveguide in " + u + ": ",
          "\nEnter E-plane inside dimension of waveguide in " + u + ": ",
          "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: ",
          "\nEnter axial length of horn in " + u + ": ",
          "\nEnter H-plane aperture of horn in " + u + ": ",
          "\nEnter E-plane aperture of horn in " + u + ": ",
          "\n\nEnter D to display lens design dimensions: ",
          " Save this lens design to file (yes or NO) "};
}

RunResult run_lens_entry(const LensDesign& d, const std::string& save,
                         const std::string& dir = "") {
  const std::string input = std::string(d.inches ? "\nu\ny\nc\n" : "\n") +
                            "l\n" + lens_answers(d) + save + "\nc\nq\n";
  RunResult r = run_kovris(input, dir);
  EXPECT_EQ(r.status, 0) << input;
  return r;
}

std::string lens_entry(const RunResult& r, bool inches) {
  const std::vector<std::string> entries = entry_outputs(r.out);
  const std::size_t which = inches ? 1 : 0;
  return entries.size() > which ? entries[which] : "";
}

/// The messages of the entry's error stream as the command says them.
std::string as_command_says(const std::string& err) {
  return as_command_messages(err, "lens");
}

const LensDesign kLenses[] = {
    // The lens of the worked example (320 mm, 8 plates a side); its horn's
    // H-plane flare is beyond the phase-centre rule.
    {false, "300", "20", "22.86", "10.16", "80", "60", "150"},
    // Matched phase centres: no compensation; a zoned lens.
    {false, "300", "20", "22.86", "10.16", "60", "50", "200"},
    // A wide E-plane beam: plates beyond the curve.
    {false, "300", "20", "22.86", "10.16", "70", "40", "120"},
    // 75 plates a side, of which the report shows 24.
    {false, "3000", "20", "22.86", "10.16", "80", "60", "150"},
    {true, "12", "0.8", "0.9", "0.4", "3.2", "2.4", "6"},
    // The 20 dB horn of the horn entry's worked example: both phase
    // centres, 3.03 and 4.06 wavelengths in, so each plate is shifted.
    {false, "300", "20", "22.86", "10.16", "140", "104", "156"},
};

TEST(LensCommand, PrintsTheEntrysResultLinesAndFigures) {
  std::set<std::string> held_numbers;
  for (const LensDesign& d : kLenses) {
    SCOPED_TRACE(std::string(d.diameter) + " " + d.h_aperture + "," +
                 d.e_aperture + "," + d.axial_length);
    const RunResult dialogue = run_lens_entry(d, "n");
    std::string missing;
    const std::string lines =
        result_lines(lens_entry(dialogue, d.inches),
                     without_prompts(lens_prompts(d.inches)), &missing);
    EXPECT_EQ(missing, "");
    const RunResult text = run_kovris_with(lens_args(d));
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, lines);
    EXPECT_EQ(text.err, as_command_says(dialogue.err));

    const RunResult j = run_kovris_with([&] {
      auto a = lens_args(d);
      a.push_back("--json");
      return a;
    }());
    EXPECT_EQ(j.status, 0);
    const auto json = read_json(j.out);
    ASSERT_FALSE(json.empty()) << j.out;
    // The report's figures, each at the digits it is printed with.
    struct Figure {
      const char* key;
      int digits;
      const char* label;
    };
    const Figure figures[] = {
        {"diameter_mm", 5, "For a lens with a diameter of "},
        {"plate_spacing_mm", 4, "and a plate spacing of "},
        {"input.axial_length_mm", 4, "Fed by a horn of axial length = "},
        {"input.mouth_h_mm", 4, "H-plane aperture = "},
        {"input.mouth_e_mm", 4, "E-plane aperture = "},
        {"horn_gain_dbi", 4, "and a Gain of "},
        {"phase_centre_e_wavelengths", 6, "E-Plane phase center is "},
        {"phase_centre_h_wavelengths", 6, "H-Plane phase center is "},
        {"f_over_d", 2, "Calculations for an f/"},
        {"focal_length_mm", 4, "lens with a focal length of "},
        {"gain_over_horn_db", 4, "providing an estimated gain of "},
        {"horn_to_lens_curve_centre_mm", 4, "center of lens curve is "},
        {"centre_plate.single_radius_mm", 4, "   ctr     "},
    };
    std::set<std::string> held;
    for (const Figure& f : figures) {
      held.insert(f.key);
      // A figure without a value: null, and the report's words after its
      // label.
      // label ("... is "), or the label without its " is ".
      if (json.count(f.key) && json.at(f.key) == "null") {
        const std::string words = json_text(json, words_key(f.key));
        const std::string label = f.label;
        const std::string bare = label.substr(0, label.rfind(" is "));
        EXPECT_TRUE(lines.find(label + words) != std::string::npos ||
                    lines.find(bare + " " + words) != std::string::npos)
            << f.key << ": " << words;
        continue;
      }
      EXPECT_EQ(g(json_number(json, f.key), f.digits),
                written_after(lines, f.label))
          << f.key;
    }
    // The frequency in MHz, as every command's; the report says it in GHz.
    EXPECT_EQ(g(json_number(json, "freq_mhz") / 1000.0, 5),
              written_after(lines, "At a center frequency of "));
    held.insert("freq_mhz");
    // The centre plate's row, as the plates' below it (set wider when
    // they are shifted).
    const std::string centre =
        "   ctr     " +
        g(json_number(json, "centre_plate.single_radius_mm"), 4) +
        " mm.     " +
        g(json_number(json, "centre_plate.double_radius_mm"), 4) + " mm." +
        (json.count("plates[0].shift_mm") ? "       " : "    ") + "min \n";
    EXPECT_NE(lines.find(centre), std::string::npos) << centre;
    held.insert("centre_plate.double_radius_mm");
    // The index and the zone step the report does not print, from the
    // wavelength (c / f, c 299792456 m/s) and the spacing s:
    // n = sqrt(1 - (wavelength / 2 s)^2), step = wavelength / (1 - n).
    const double wavelength = 299792.456 / json_number(json, "freq_mhz");
    const double half =
        wavelength / (2 * json_number(json, "plate_spacing_mm"));
    const double index = std::sqrt(1 - half * half);
    EXPECT_NEAR(json_number(json, "refractive_index"), index, 1e-7);
    EXPECT_NEAR(json_number(json, "zone_step_mm"),
                wavelength / (1 - index), 1e-5);
    held.insert({"refractive_index", "zone_step_mm"});
    // The report's own lines give the phase centres with 4 digits.
    EXPECT_EQ(g(json_number(json, "phase_centre_e_wavelengths"), 4),
              written_after(lines, "   E-Plane phase center is "));
    // Each plate's row: its number, the two radii and the width (and the
    // shift), or the words.
    // The plates a side: the diameter printed is their spacings' whole.
    const double plates = json_number(json, "plates_each_side");
    EXPECT_DOUBLE_EQ(json_number(json, "diameter_mm"),
                     2 * plates * json_number(json, "plate_spacing_mm"));
    held.insert("plates_each_side");
    const int rows = plates > 24 ? 24 : static_cast<int>(plates);
    EXPECT_EQ(json.count("plates[" + std::to_string(rows - 1) + "].plate"), 1u);
    EXPECT_EQ(json.count("plates[" + std::to_string(rows) + "].plate"), 0u);
    for (int i = 0; i < rows; ++i) {
      const std::string p = "plates[" + std::to_string(i) + "].";
      EXPECT_EQ(json_number(json, p + "plate"), i + 1.0);
      std::string row =
          "    " + g(json_number(json, p + "plate"), 6) + "      ";
      const auto cell = [&](const char* key) {
        return json.at(p + key) == "null"
                   ? json_text(json, words_key(p + key))
                   : g(json_number(json, p + key), 4);
      };
      const bool shifted = json.count(p + "shift_mm") != 0;
      const std::string single = cell("single_radius_mm");
      const std::string dbl = cell("double_radius_mm");
      const std::string width = cell("width_increase_mm");
      row += single + (single == "beyond curve" ? "" : " mm.") + "     " +
             dbl + (dbl == "beyond curve" ? "" : " mm.") +
             (shifted ? "       " : "    ") +
             (width == "beyond curve" ? width : "min + " + width);
      if (shifted) row += "   " + cell("shift_mm");
      EXPECT_NE(lines.find(row + "\n"), std::string::npos) << row;
      for (const char* key : {"plate", "single_radius_mm", "double_radius_mm",
                              "width_increase_mm", "shift_mm"})
        held.insert(p + key);
    }
    if (json.at("zoned_lens") == "true")
      EXPECT_EQ(g(json_number(json, "zone_step_mm"), 4),
                written_after(lines, "step distance = "));
    else
      EXPECT_EQ(lines.find("Zoned lens"), std::string::npos);
    EXPECT_EQ(unheld_figures(json, held, &held_numbers), "");
  }
  EXPECT_EQ(schema_numbers_not_held("lens", held_numbers), "");
}

TEST(LensCommand, WorkedExampleInJson) {
  // 300 mm at 20 mm: 7.5 plate pairs, so 8 a side and 320 mm. Index
  // sqrt(1 - (29.9792456 / 40)^2) = 0.662026; the beam 56 / (60 /
  // 29.9792456) = 27.9806 degrees, so f = 320 / (2 tan(13.9903 deg)) =
  // 642.187 mm; gain over the horn 20 log10(320 / 60) = 14.53998 dB
  // (worked with python3).
  const RunResult j = run_kovris_with(
      {"lens", "--freq", "10000", "--diameter", "300", "--spacing", "20",
       "--guide", "WR90", "--horn", "80,60,150", "--json"});
  const auto json = read_json(j.out);
  EXPECT_EQ(json_number(json, "plates_each_side"), 8);
  EXPECT_DOUBLE_EQ(json_number(json, "diameter_mm"), 320);
  EXPECT_NEAR(json_number(json, "refractive_index"), 0.662026, 1e-6);
  EXPECT_NEAR(json_number(json, "focal_length_mm"), 642.187, 1e-3);
  EXPECT_NEAR(json_number(json, "gain_over_horn_db"), 14.53998, 1e-5);
  EXPECT_DOUBLE_EQ(json_number(json, "input.guide_h_mm"), 22.86);
  EXPECT_DOUBLE_EQ(json_number(json, "input.guide_e_mm"), 10.16);
}

TEST(LensCommand, ReportIsTheEntrysFile) {
  for (const LensDesign& d : {kLenses[0], kLenses[3], kLenses[4]}) {
    SCOPED_TRACE(d.diameter);
    const std::string by_dialogue = make_temp_dir();
    const std::string by_command = make_temp_dir();
    run_lens_entry(d, "y\nlens.txt", by_dialogue);
    std::vector<std::string> args = lens_args(d);
    args.insert(args.end(), {"--report", "lens.txt"});
    const RunResult r = run_kovris_with(args, "", by_command);
    EXPECT_EQ(r.status, 0);
    const std::string made = read_file(by_command + "/lens.txt");
    EXPECT_NE(made.find("Metal plate lens antenna for microwaves"),
              std::string::npos);
    EXPECT_EQ(made, read_file(by_dialogue + "/lens.txt"));
  }
  const RunResult r = run_kovris_with(
      [] {
        auto a = lens_args(kLenses[0]);
        a.insert(a.end(), {"--report", "/no/such/folder/lens.txt", "--json"});
        return a;
      }());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(json_text(read_json(r.out), "error"),
            "Cannot open output file for output: /no/such/folder/lens.txt: No "
            "such file or directory");
}

TEST(LensCommand, RefusesWhatTheEntryRefusesInItsWords) {
  struct Case {
    LensDesign d;
    std::string answers;  ///< to the entry, with good answers after
    std::string words;    ///< the entry's words, on its output or errors
    std::string named;    ///< the option (and item) the command names first
  };
  const LensDesign good = kLenses[0];
  auto with = [&good](const char* diameter, const char* spacing,
                      const char* h_wg, const char* e_aperture) {
    LensDesign d = good;
    d.diameter = diameter;
    d.spacing = spacing;
    d.h_wg = h_wg;
    d.e_aperture = e_aperture;
    return d;
  };
  const Case cases[] = {
      {with("300", "14", "22.86", "60"), "10000\n300\n14\n300\n20\n",
       "ERROR - lens plate spacing below cutoff", "--spacing: "},
      {with("300", "30", "22.86", "60"), "10000\n300\n30\n300\n20\n",
       "ERROR - lens plate spacing greater than wavelength", "--spacing: "},
      {with("5", "20", "22.86", "60"), "10000\n5\n20\n300\n", "",
       "--diameter: "},
      {with("0", "20", "22.86", "60"), "10000\n0\n300\n20\n", "",
       "--diameter: "},
      {with("300", "20", "10", "60"), "", 
       "ERROR - frequency out of waveguide range",
       "--guide: the H-plane side 10 is not accepted here: "},
      {with("300", "20", "22.86", "9"), "", "", "--horn: "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answers + k.words);
    std::string words = k.words;
    if (!k.answers.empty()) {
      const RunResult dialogue = run_kovris(
          "\nl\n" + k.answers + "22.86\n10.16\n150\n80\n60\nd\nn\nc\nq\n");
      if (words.empty())
        words = dialogue.err.substr(0, dialogue.err.find('\n'));
      else
        EXPECT_NE(dialogue.out.find(" " + words + " \n"), std::string::npos);
    } else if (words.empty()) {
      // The horn too narrow to feed a lens, asked again by the entry.
      const RunResult dialogue = run_kovris(
          "\nl\n10000\n300\n20\n22.86\n10.16\n150\n80\n9\n150\n80\n60\nd\nn\n"
          "c\nq\n");
      words = dialogue.err.substr(0, dialogue.err.find('\n'));
    } else {
      const RunResult dialogue = run_kovris(
          "\nl\n10000\n300\n20\n10\n10.16\n22.86\n10.16\n150\n80\n60\nd\nn\n"
          "c\nq\n");
      EXPECT_NE(dialogue.out.find(" " + words + " \n"), std::string::npos);
    }
    ASSERT_FALSE(words.empty());
    const RunResult r = run_kovris_with(lens_args(k.d));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    const std::string line = named_refusal(k.named, words);
    EXPECT_EQ(r.err, "kovris lens: " + line + "\n");
    auto args = lens_args(k.d);
    args.push_back("--json");
    const RunResult j = run_kovris_with(args);
    EXPECT_EQ(j.status, 2);
    EXPECT_EQ(json_text(read_json(j.out), "error"), line);
  }
}

TEST(LensCommand, RefusesTheHornsSizesInTheEntrysOrder) {
  // The entry asks the axial length first, then the H- and E-plane
  // apertures: of three sizes out of range, the axial length is refused.
  const RunResult dialogue = run_kovris(
      "\nl\n10000\n300\n20\n22.86\n10.16\n2e6\n150\n0\n80\n-1\n60\nd\nn\n"
      "c\nq\n");
  const std::vector<std::string> said = split_lines(dialogue.err);
  ASSERT_GE(said.size(), 3u);
  LensDesign d = kLenses[0];
  d.h_aperture = "0";
  d.e_aperture = "-1";
  d.axial_length = "2e6";
  // Each named by its meaning in the list.
  RunResult r = run_kovris_with(lens_args(d));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "kovris lens: " +
                       named_refusal("--horn: the axial length ", said[0]) +
                       "\n");
  d.axial_length = "150";
  r = run_kovris_with(lens_args(d));
  EXPECT_EQ(r.err, "kovris lens: " +
                       named_refusal("--horn: the H-plane aperture ", said[1]) +
                       "\n");
  d.h_aperture = "80";
  r = run_kovris_with(lens_args(d));
  EXPECT_EQ(r.err, "kovris lens: " +
                       named_refusal("--horn: the E-plane aperture ", said[2]) +
                       "\n");
}

TEST(LensCommand, RefusesAHornNarrowerThanItsWaveguideAsTheEntryDoes) {
  LensDesign d = kLenses[0];
  d.h_aperture = "20";
  const RunResult dialogue = run_kovris(
      "\nl\n10000\n300\n20\n22.86\n10.16\n150\n20\n60\nc\nq\n");
  EXPECT_NE(dialogue.out.find(
                "\n\n *** ERROR - waveguide H dimension larger than horn "
                "aperture \n\n *** Probably can't use a rectangular feedhorn "
                "for this f/D and waveguide.\n"),
            std::string::npos);
  const RunResult r = run_kovris_with(lens_args(d));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "kovris lens: --horn: the H-plane aperture 20 is not accepted "
            "here: *** ERROR - waveguide H dimension larger than horn "
            "aperture *** Probably can't use a rectangular feedhorn for this "
            "f/D and waveguide.\n");
}

TEST(LensCommand, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
  };
  auto args_with = [](const std::string& option, const std::string& value) {
    std::vector<std::string> a = lens_args(kLenses[0]);
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
      if (a[i] == option) a[i + 1] = value;
    return a;
  };
  const Case cases[] = {
      {args_with("--horn", "80,60"),
       "--horn needs H_APERTURE,E_APERTURE,AXIAL_LENGTH, not '80,60'"},
      {args_with("--guide", "WR9999"), "unknown waveguide 'WR9999'"},
      {{"lens", "--freq", "10000", "--diameter", "300", "--spacing", "20",
        "--horn", "80,60,150"},
       "--guide is needed"},
  };
  for (const Case& k : cases) {
    const RunResult r = run_kovris_with(k.args);
    EXPECT_EQ(r.status, 2) << k.line;
    EXPECT_EQ(r.err, std::string("kovris lens: ") + k.line + "\n");
  }
}

}  // namespace
