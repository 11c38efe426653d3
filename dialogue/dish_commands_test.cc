// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// kovris dish, offset-dish and offset-fit beside entries D, O and T: for
// each design the command prints the entry's result lines byte for byte,
// its JSON (read back by Python) holds every printed figure at full
// precision, its template is the dialogue's file, and what the entry
// refuses the command refuses in the same words with status 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/pipe.h"

namespace {

/// A session of one entry (after entry U when `inches`) and that entry's
/// output.
std::string run_entry(char key, const std::string& answers, bool inches,
                      RunResult* run = nullptr, const std::string& dir = "") {
  const std::string input = std::string(inches ? "\nu\ny\nc\n" : "\n") + key +
                            "\n" + answers + "\nc\nq\n";
  RunResult r = run_kovris(input, dir);
  EXPECT_EQ(r.status, 0) << input;
  const std::vector<std::string> entries = entry_outputs(r.out);
  if (run) *run = r;
  const std::size_t which = inches ? 1 : 0;
  return entries.size() > which ? entries[which] : "";
}

std::vector<std::string> with_inches(std::vector<std::string> args,
                                     bool inches) {
  if (inches) args.push_back("--inches");
  return args;
}

/// A figure the dialogue prints after `label` with `digits` significant
/// digits, and the JSON key that holds it (in mm when `length`, shown in
/// the user's unit).
struct Figure {
  const char* key;
  const char* label;
  int digits;
  bool length = false;
};

/// Each figure of `figures` in the dialogue's `text` is the JSON number at
/// the dialogue's digits, or, when the JSON holds null, the words beside it
/// stand after the label; each is then in `held`.
void expect_figures(const std::string& text,
                    const std::map<std::string, std::string>& json,
                    const std::vector<Figure>& figures, bool inches,
                    std::set<std::string>& held) {
  for (const Figure& f : figures) {
    const std::string key = f.key;
    held.insert(key);
    const auto it = json.find(key);
    ASSERT_NE(it, json.end()) << key;
    if (it->second == "null") {
      const std::string words = json_text(json, words_key(key));
      EXPECT_NE(text.find(std::string(f.label) + words), std::string::npos)
          << key << ": " << words;
      continue;
    }
    double x = json_number(json, key);
    if (f.length && inches) x /= kInch;
    EXPECT_EQ(g(x, f.digits), written_after(text, f.label))
        << key << " after '" << f.label << "'";
  }
}

// ------------------------------------------------------------ dish (D)

struct DishDesign {
  bool inches;
  const char* diameter;
  bool by_fd;
  const char* shape;  ///< the f/D or the depth
};

std::vector<std::string> dish_args(const DishDesign& d) {
  return with_inches({"dish", "--freq", "10000", "--diameter", d.diameter,
                      d.by_fd ? "--fd" : "--depth", d.shape},
                     d.inches);
}

std::string dish_answers(const DishDesign& d) {
  return std::string("10000\n") + d.diameter + "\n" + (d.by_fd ? "y" : "n") +
         "\n" + d.shape + "\n";
}

std::vector<std::string> dish_prompts(const DishDesign& d) {
  const std::string u = unit_text(d.inches);
  return {"\n\nPARABOLIC DISH ANTENNA CALCULATIONS AND TEMPLATE GENERATION\n\n",
          "\nFrequency in MHz: ",
          "\nDiameter of dish in " + u + ": ",
          "\nDo you know the f/D ratio [Yes or No]?  ",
          d.by_fd ? std::string(" \n Enter f/D ratio: ")
                  : " \n Enter Depth of dish in " + u + ": ",
          "\nDo you want to make a PostScript template [Yes or No]?  "};
}

const std::vector<Figure> kDishFigures = {
    {"focal_length_mm", "Focal length = ", 4, true},
    {"illumination_angle_deg", "Illumination angle for feed = ", 3},
    {"space_attenuation_db", "Space attenuation = ", 2},
    {"desired_taper_db", "Desired taper = ", 2},
    {"simple_horn_diameter_wavelengths", "would have a diameter of ", 2},
    {"feed_3db_beamwidth_deg", "for a 3 dB beamwidth of ", 3},
    {"gain_dbi", "Gain at 50% efficiency = ", 3},
};

const DishDesign kDishes[] = {
    {false, "600", false, "75"},   // the worked example: f/D 0.5
    {false, "600", true, "0.25"},  // focus in the plane of the rim
    {false, "600", true, "1"},
    {false, "1200", true, "0.1"},  // no positive feed taper: words
    {false, "0.5", true, "0.4"},   // a dish of half a millimetre
    {true, "24", false, "3"},      // inches
    {true, "36", true, "0.6"},
};

TEST(DishCommand, PrintsTheEntrysResultLinesAndFigures) {
  std::set<std::string> held_numbers;
  for (const DishDesign& d : kDishes) {
    SCOPED_TRACE(std::string(d.diameter) + " " + d.shape);
    const std::string entry =
        run_entry('d', dish_answers(d) + "n", d.inches);
    std::string missing;
    const std::string lines =
        result_lines(entry, without_prompts(dish_prompts(d)), &missing);
    EXPECT_EQ(missing, "");
    const RunResult text = run_kovris_with(dish_args(d));
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, lines);

    const RunResult j = run_kovris_with(with_json(dish_args(d)));
    EXPECT_EQ(j.status, 0);
    const auto json = read_json(j.out);
    ASSERT_FALSE(json.empty()) << j.out;
    EXPECT_EQ(json_text(json, "command"), "dish");
    EXPECT_EQ(json.at("warnings"), "[]") << j.out;
    std::set<std::string> held;
    expect_figures(lines, json, kDishFigures, d.inches, held);
    if (!d.by_fd) {
      EXPECT_EQ(g(json_number(json, "f_over_d"), 2),
                written_after(lines, "f/D = "));
      EXPECT_NEAR(json_number(json, "input.depth_mm"),
                  atof(d.shape) * (d.inches ? kInch : 1.0), 1e-9);
    } else {
      // The f/D given, which the entry does not print again.
      EXPECT_DOUBLE_EQ(json_number(json, "f_over_d"), atof(d.shape));
    }
    held.insert("f_over_d");
    EXPECT_EQ(unheld_figures(json, held, &held_numbers), "");
    EXPECT_NEAR(json_number(json, "input.diameter_mm"),
                atof(d.diameter) * (d.inches ? kInch : 1.0), 1e-9);
  }
  EXPECT_EQ(schema_numbers_not_held("dish", held_numbers), "");
}

TEST(DishCommand, TheReadmesExampleIsWhatItPrints) {
  const std::string readme =
      read_file(std::string(KOVRIS_SOURCE) + "/README.md");
  const std::size_t at = readme.find("### Dishes, lenses and measurements");
  ASSERT_NE(at, std::string::npos);
  const auto block = [&](const std::string& kind) {
    const std::size_t start = readme.find("```" + kind + "\n", at);
    const std::size_t from = start + kind.size() + 4;
    return start == std::string::npos
               ? std::string()
               : readme.substr(from, readme.find("```\n", from) - from);
  };
  std::string bin = KOVRIS_BINARY;
  bin = bin.substr(0, bin.rfind('/'));
  int status = -1;
  const std::string printed = pipe_output(
      "PATH=" + shell_quoted(bin) + ":\"$PATH\" sh -c " +
          shell_quoted(block("sh")),
      status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(printed, block("text"));
  EXPECT_NE(printed.find("Gain at 50% efficiency"), std::string::npos);
}

TEST(DishCommand, WorkedExampleInJson) {
  // 600 mm, 75 mm deep: f = 600^2 / (16 x 75) = 300 mm, f/D 0.5. The feed
  // angle 2 atan2(1, 2 x 0.5 - 1 / 4) = 2 atan(4/3) = 106.2602 degrees (with
  // the program's 57.29578 degrees per radian); R_edge = 2 f / (1 + 0.6) =
  // 375 mm, so the space attenuation is 20 log10(1.25) = 1.93820 dB.
  // Gain: 10 log10(0.5 x pi (300 mm)^2 x 4 pi / (29.9792456 mm)^2) =
  // 32.959309 dB with the 8-digit pi (worked with python3).
  const RunResult j = run_kovris_with(
      {"dish", "--freq", "10000", "--diameter", "600", "--depth", "75",
       "--json"});
  const auto json = read_json(j.out);
  EXPECT_DOUBLE_EQ(json_number(json, "focal_length_mm"), 300);
  EXPECT_DOUBLE_EQ(json_number(json, "f_over_d"), 0.5);
  EXPECT_NEAR(json_number(json, "illumination_angle_deg"), 106.260205, 1e-5);
  EXPECT_NEAR(json_number(json, "space_attenuation_db"), 1.9382003, 1e-6);
  EXPECT_NEAR(json_number(json, "gain_dbi"), 32.959309, 1e-5);
}

TEST(DishCommand, TemplateIsTheDialoguesFile) {
  struct Case {
    DishDesign d;
    const char* file;
    const char* description;
  };
  const Case cases[] = {
      {{false, "400", true, "0.5"}, "dish.ps", "a 400 mm dish"},
      {{false, "600", false, "75"}, "dish.ps", ""},  // runs off the sheet
      {{true, "16", true, "0.45"}, "dish.pdf", "(parentheses) \\ too"},
      {{false, "400", true, "0.5"}, "dish.svg", "svg"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    const std::string by_dialogue = make_temp_dir();
    const std::string by_command = make_temp_dir();
    RunResult dialogue;
    run_entry('d',
              dish_answers(k.d) + "y\n" + k.description + "\n" + k.file,
              k.d.inches, &dialogue, by_dialogue);
    std::vector<std::string> args = dish_args(k.d);
    args.insert(args.end(), {"--template", k.file});
    if (*k.description) args.insert(args.end(), {"--description", k.description});
    const RunResult r = run_kovris_with(args, "", by_command);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string made = read_file(by_command + "/" + k.file);
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(made, read_file(by_dialogue + "/" + k.file));
    // The off-sheet warning and the tiled sheets, as the dialogue's.
    if (dialogue.err.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_EQ(r.err, "kovris dish: " + first_error_line(dialogue) + "\n");
      const std::string stem =
          std::string(k.file).substr(0, std::string(k.file).find('.'));
      const std::string sheets =
          stem + "-sheets" + std::string(k.file).substr(stem.size());
      EXPECT_EQ(read_file(by_command + "/" + sheets),
                read_file(by_dialogue + "/" + sheets));
    }
  }
}

TEST(DishCommand, TemplatePrintsAtTrueSize) {
  // 400.06 mm at f/D 0.5: f = 200.03 mm, the rim 200.03 mm from the axis
  // and 200.03^2 / (4 x 200.03) = 50.0075 mm deep; the vertex at 50 mm,
  // 260 mm on the page. (The curve stops at the last whole point of radius,
  // here 567 points = 200.025 mm, so this diameter is drawn all but whole.)
  const std::string dir = make_temp_dir();
  const RunResult r = run_kovris_with(
      {"dish", "--freq", "10000", "--diameter", "400.06", "--fd", "0.5",
       "--template", "t.ps"},
      "", dir);
  ASSERT_EQ(r.status, 0);
  const Rendering page = render_bbox(
      with_prologue(dir + "/t.ps", "nolabels", kLabelsLeftOut));
  ASSERT_TRUE(page.ok) << page.messages;
  ASSERT_EQ(page.pages.size(), 1u);
  const double half_line = 0.5 / kPointsPerMM;
  const DrawnBox& b = page.pages[0];
  EXPECT_NEAR(b.xmin + half_line, 50, 0.2);
  EXPECT_NEAR(b.xmax - half_line, 100.0075, 0.2);
  EXPECT_NEAR(b.ymax - half_line, 260, 0.2);
  EXPECT_NEAR(b.ymin + half_line, 260 - 200.03, 0.2);
}

TEST(DishCommand, RefusesWhatTheEntryRefusesInItsWords) {
  struct Case {
    std::vector<std::string> args;
    std::string answers;  ///< the same answers to the dialogue, then good ones
    std::string named;    ///< the option the command names first
  };
  const Case cases[] = {
      {{"dish", "--freq", "0", "--diameter", "600", "--fd", "0.5"},
       "0\n10000\n600\ny\n0.5\nn", "--freq: "},
      {{"dish", "--freq", "10000", "--diameter", "0", "--fd", "0.5"},
       "10000\n0\n600\ny\n0.5\nn", "--diameter: "},
      {{"dish", "--freq", "10000", "--diameter", "-600", "--depth", "75"},
       "10000\n-600\n600\nn\n75\nn", "--diameter: "},
      {{"dish", "--freq", "10000", "--diameter", "600", "--fd", "0"},
       "10000\n600\ny\n0\n0.5\nn", "--fd: "},
      {{"dish", "--freq", "10000", "--diameter", "600", "--depth", "1e999"},
       "10000\n600\nn\n1e999\n75\nn", "--depth: "},
      // No focal length a double holds: the entry ends after saying so, of
      // the sizes together.
      {{"dish", "--freq", "10000", "--diameter", "1e300", "--fd", "1e10"},
       "10000\n1e300\ny\n1e10", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answers);
    RunResult dialogue;
    run_entry('d', k.answers, false, &dialogue);
    const std::string words = first_error_line(dialogue);
    ASSERT_FALSE(words.empty());
    expect_refusal(k.args, k.named, words);
  }
}

TEST(DishCommand, RefusesADishTooLargeToDrawAsTheEntryDoes) {
  RunResult dialogue;
  run_entry('d', "10000\n30000\ny\n0.5\ny", false, &dialogue);
  const std::string words = first_error_line(dialogue);
  ASSERT_NE(words.find("No template"), std::string::npos) << dialogue.err;
  const std::string dir = make_temp_dir();
  const RunResult r = run_kovris_with(
      {"dish", "--freq", "10000", "--diameter", "30000", "--fd", "0.5",
       "--template", "big.ps"},
      "", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "kovris dish: " + words + "\n");
  EXPECT_FALSE(file_exists(dir + "/big.ps"));
}

TEST(DishCommand, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
  };
  const Case cases[] = {
      {{"dish", "--freq", "10000", "--diameter", "600"},
       "--fd or --depth is needed"},
      {{"dish", "--freq", "10000", "--diameter", "600", "--fd", "0.5",
        "--depth", "75"},
       "--fd and --depth both give the dish's shape; give one"},
      {{"dish", "--diameter", "600", "--fd", "0.5"}, "--freq is needed"},
      {{"dish", "--freq", "10000", "--fd", "0.5"}, "--diameter is needed"},
      {{"dish", "--freq", "ten", "--diameter", "600", "--fd", "0.5"},
       "--freq needs a number, not 'ten'"},
      {{"dish", "--freq", "10000", "--diameter", "600", "--fd", "0.5",
        "--colour", "red"},
       "unknown option '--colour'"},
      {{"dish", "--freq", "10000", "--diameter", "600", "--fd", "0.5",
        "--description", "x"},
       "--description goes with --template"},
  };
  for (const Case& k : cases) {
    const RunResult r = run_kovris_with(k.args);
    EXPECT_EQ(r.status, 2) << k.line;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("kovris dish: ") + k.line + "\n");
  }
}

// ------------------------------------------------- offset-dish (O) and T

struct OffsetDesign {
  bool inches;
  const char* large;
  const char* small;
  const char* depth;
  const char* position;
  std::vector<std::pair<const char*, const char*>> points;  ///< T only
};

std::vector<std::string> offset_args(const char* command,
                                     const OffsetDesign& d) {
  std::vector<std::string> args = {command,        "--freq",
                                   "10000",        "--large-axis",
                                   d.large,        "--small-axis",
                                   d.small,        "--depth",
                                   d.depth,        "--position",
                                   d.position};
  for (const auto& p : d.points)
    args.insert(args.end(),
                {"--point", std::string(p.first) + "," + p.second});
  return with_inches(args, d.inches);
}

std::string offset_answers(const OffsetDesign& d, bool fitting) {
  std::string a = std::string("10000\n") + d.large + "\n" + d.small + "\n";
  if (atof(d.large) < atof(d.small)) a += "0\n";  // go on
  a += std::string(d.depth) + "\n" + d.position + "\n";
  if (fitting) {
    a += std::to_string(d.points.size()) + "\n";
    for (const auto& p : d.points)
      a += std::string(p.first) + "\n" + p.second + "\n";
  }
  return a;
}

std::vector<std::string> offset_prompts(const OffsetDesign& d, bool fitting) {
  const std::string u = unit_text(d.inches);
  std::vector<std::string> p = {
      fitting ? "\n\nTRIAL CURVE_FITTING FOR OFFSET PARABOLIC DISH ANTENNA \n\n"
              : "\n\nOFFSET PARABOLIC DISH ANTENNA CALCULATIONS \n\n",
      "\nFrequency in MHz: ",
      "\nPLEASE ENTER:\n\nDiameter of large axis of dish in" + u + ": ",
      "\nDiameter of small axis of dish in" + u + ": "};
  if (atof(d.large) < atof(d.small))
    p.push_back(" Enter 0 to continue, 1 to try again: ");
  p.push_back("\nDepth of dish at deepest point in" + u + ": ");
  p.push_back(
      "\nDistance of deepest point from bottom edge along large axis  in" + u +
      ": ");
  if (fitting) {
    p.push_back("\nNumber of additional points for curve fitting: ");
    for (std::size_t i = 0; i < d.points.size(); ++i) {
      p.push_back("\nDepth of dish at next point in" + u + ": ");
      p.push_back(
          "\nDistance of next point from bottom edge along large axis  in" +
          u + ": ");
    }
  }
  return p;
}

const std::vector<Figure> kOffsetFigures = {
    {"focal_length_mm", "Focal length = ", 4, true},
    {"parabola_diameter_mm", "with a diameter \nof ", 5, true},
    {"parabola_f_over_d", "f/D = ", 2},
    {"focus_to_bottom_edge_mm", "The focal point of the dish is ", 5, true},
    {"focus_to_top_edge_mm", "from the bottom edge of the \nreflector and ", 5,
     true},
    {"tilt_above_horizontal_deg", "so that the large axis is ", 3},
    {"illumination_angle_large_axis_deg", "Illumination angle for feed = ", 3},
    {"illumination_angle_small_axis_deg", "degrees on the large axis and ", 3},
    {"feed_3db_beamwidth_deg", "A feedhorn with a 3 dB beamwidth of ", 3},
    {"equivalent_f_over_d", "conventional dish with f/D = ", 2},
    {"gain_50_percent_dbi", "Gain at 50% efficiency = ", 3},
    {"gain_60_percent_dbi", "efficiency for a gain = ", 3},
};

/// The vertex's place, printed only when it lies off the bottom edge.
const std::vector<Figure> kVertexFigures = {
    {"vertex_behind_bottom_edge_mm", "whose vertex is ", 4, true},
    {"vertex_below_bottom_edge_mm", "behind and ", 4, true},
};

/// The numbers of `command`'s JSON held, over its table: held_numbers.
void expect_offset_command(const char* command, char key,
                           const OffsetDesign& d, bool fitting,
                           std::set<std::string>& held_numbers) {
  SCOPED_TRACE(std::string(command) + " " + d.large + " " + d.small + " " +
               d.depth + " " + d.position);
  RunResult dialogue;
  const std::string entry =
      run_entry(key, offset_answers(d, fitting), d.inches, &dialogue);
  std::string missing;
  const std::string lines =
      result_lines(entry, without_prompts(offset_prompts(d, fitting)),
                   &missing);
  EXPECT_EQ(missing, "");
  // The search's progress lines, which the entry shows among its results,
  // are the command's progress on the error stream: one plain line each
  // there (no terminal), the entry's words made one line.
  const std::string kProgress = " Curve fitting, error = ";
  std::string results, progress;
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = lines.find('\n', at);
    const std::string line = lines.substr(
        at, end == std::string::npos ? std::string::npos : end - at + 1);
    if (line.compare(0, kProgress.size(), kProgress) == 0) {
      std::string words = line.substr(1, line.size() - 2);
      const std::size_t two = words.find(",  minimum");
      ASSERT_NE(two, std::string::npos) << line;
      words.erase(two + 1, 1);
      progress += std::string("kovris ") + command + ": " + words + "\n";
    } else {
      results += line;
    }
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // Entry T's search shows a line for each focal length tried: from 0.4 of
  // the large axis to the whole of it in steps of 0.1 mm, thousands.
  if (fitting)
    EXPECT_GT(progress.size(), 1000 * kProgress.size());
  else
    EXPECT_EQ(progress, "");
  const RunResult text = run_kovris_with(offset_args(command, d));
  EXPECT_EQ(text.status, 0) << text.err;
  // The report's last line is ended by the pause's line end in the entry,
  // by the command's own here. The standard output holds the results only.
  EXPECT_EQ(text.out, results + "\n");
  EXPECT_EQ(text.out.find("Curve fitting"), std::string::npos);
  // What the entry says on its error stream (the warning of axes the wrong
  // way round), the command says too, after the search's progress.
  std::string said;
  for (std::string line : split_lines(dialogue.err)) {
    line.erase(0, line.find_first_not_of(' '));
    if (!line.empty())
      said += std::string("kovris ") + command + ": " + line + "\n";
  }
  EXPECT_EQ(text.err, progress + said);

  // A script reading the JSON object, the error stream no terminal, gets
  // no progress on either stream.
  const RunResult j = run_kovris_with(with_json(offset_args(command, d)));
  EXPECT_EQ(j.status, 0);
  EXPECT_EQ(j.err, said);
  EXPECT_EQ(j.out.find("Curve fitting"), std::string::npos);
  const auto json = read_json(j.out);
  ASSERT_FALSE(json.empty()) << j.out;
  std::set<std::string> held;
  expect_figures(lines, json, kOffsetFigures, d.inches, held);
  if (json.at("vertex_at_bottom_edge") == "false")
    expect_figures(lines, json, kVertexFigures, d.inches, held);
  else {
    EXPECT_NE(lines.find("whose vertex is at the bottom edge"),
              std::string::npos);
    // Words for a vertex less than 1 mm below the bottom edge (or above
    // it), and behind it by as much as the parabola y^2 = 4 f x puts it.
    const double below = json_number(json, "vertex_below_bottom_edge_mm");
    EXPECT_LT(below, 1.0);
    const double behind =
        below * below / (4 * json_number(json, "focal_length_mm"));
    EXPECT_NEAR(json_number(json, "vertex_behind_bottom_edge_mm"), behind,
                1e-6 * behind + 1e-15);
    held.insert("vertex_below_bottom_edge_mm");
    held.insert("vertex_behind_bottom_edge_mm");
  }
  if (fitting) {
    EXPECT_EQ(json_number(json, "surface_points"), d.points.size() + 1.0);
    double error = json_number(json, "average_surface_error_mm");
    if (d.inches) error /= kInch;
    // The summary is written at the console's precision then, 6 digits.
    EXPECT_EQ(g(error, 6), written_after(lines, " points on surface = "));
    held.insert("surface_points");
    held.insert("average_surface_error_mm");
  }
  EXPECT_EQ(unheld_figures(json, held, &held_numbers), "");
}

const OffsetDesign kOffsetDishes[] = {
    {false, "600", "540", "55", "270", {}},  // the worked example
    {false, "900", "800", "70", "420", {}},
    {false, "450", "400", "30", "200", {}},
    {true, "24", "21", "2.2", "11", {}},
};

TEST(OffsetDishCommand, PrintsTheEntrysResultLinesAndFigures) {
  std::set<std::string> held_numbers;
  for (const OffsetDesign& d : kOffsetDishes)
    expect_offset_command("offset-dish", 'o', d, false, held_numbers);
  EXPECT_EQ(schema_numbers_not_held("offset-dish", held_numbers), "");
}

TEST(OffsetFitCommand, PrintsTheEntrysResultLinesAndFigures) {
  const OffsetDesign fits[] = {
      {false, "600", "540", "55", "270", {}},
      {false, "600", "540", "55", "270", {{"40", "150"}, {"45", "400"}}},
      {false, "500", "450", "40", "230", {{"20", "80"}}},
      // Axes the wrong way round: the entry warns and goes on.
      {false, "500", "520", "40", "230", {}},
      {true, "24", "21", "2.2", "11", {{"1.5", "5"}}},
  };
  std::set<std::string> held_numbers;
  for (const OffsetDesign& d : fits)
    expect_offset_command("offset-fit", 't', d, true, held_numbers);
  EXPECT_EQ(schema_numbers_not_held("offset-fit", held_numbers), "");
}

TEST(OffsetFitCommand, TakesTwentyPointsAndNoMore) {
  OffsetDesign d{false, "600", "540", "55", "270", {}};
  for (int i = 0; i < 20; ++i) d.points.push_back({"30", "100"});
  const RunResult ok = run_kovris_with(offset_args("offset-fit", d));
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_NE(ok.out.find("Average surface error for 21 points"),
            std::string::npos);
  d.points.push_back({"30", "100"});
  const RunResult r = run_kovris_with(offset_args("offset-fit", d));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "kovris offset-fit: --point may be given at most 20 times\n");
}

TEST(OffsetCommands, RefuseWhatTheEntriesRefuseInTheirWords) {
  struct Case {
    const char* command;
    char key;
    OffsetDesign d;
    std::string answers;  ///< the dialogue's answers, with the good ones after
    std::string named;  ///< the option (and item) the command names first
    bool last_line = false;  ///< the words are the entry's last message
  };
  const Case cases[] = {
      {"offset-dish", 'o', {false, "0", "540", "55", "270", {}},
       "10000\n0\n600\n540\n55\n270", "--large-axis: "},
      {"offset-dish", 'o', {false, "600", "540", "-55", "270", {}},
       "10000\n600\n540\n-55\n55\n270", "--depth: "},
      // Small axis longer: the search has no tilt (after the warning and
      // the answer 0 in the dialogue); the words name both axes.
      {"offset-dish", 'o', {false, "500", "540", "55", "270", {}},
       "10000\n500\n540\n0", "", true},
      {"offset-fit", 't', {false, "20000", "540", "55", "270", {}},
       "10000\n20000\n600\n540\n55\n270\n0", "--large-axis: "},
      {"offset-fit", 't', {false, "600", "540", "700", "270", {}},
       "10000\n600\n540\n700\n55\n270\n0", "--depth: "},
      {"offset-fit", 't', {false, "600", "540", "55", "601", {}},
       "10000\n600\n540\n55\n601\n270\n0", "--position: "},
      // Which point, by the option as given, and which of its items.
      {"offset-fit", 't', {false, "600", "540", "55", "270", {{"30", "700"}}},
       "10000\n600\n540\n55\n270\n1\n30\n700\n100",
       "--point 30,700: the position "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answers);
    RunResult dialogue;
    run_entry(k.key, k.answers, false, &dialogue);
    const std::string words =
        k.last_line ? split_lines(dialogue.err).back()
                    : first_error_line(dialogue);
    ASSERT_FALSE(words.empty()) << dialogue.err;
    expect_refusal(offset_args(k.command, k.d), k.named, words);
  }
}

TEST(OffsetFitCommand, UsageErrorsOfPoints) {
  for (const char* point : {"30", "30,100,5", "30,", "a,b"}) {
    OffsetDesign d{false, "600", "540", "55", "270", {{point, ""}}};
    std::vector<std::string> args = offset_args("offset-fit", d);
    args.back() = point;  // the --point value as given
    const RunResult r = run_kovris_with(args);
    EXPECT_EQ(r.status, 2) << point;
    EXPECT_EQ(r.err, std::string("kovris offset-fit: --point needs "
                                 "DEPTH,POSITION, not '") +
                         point + "'\n");
  }
}

}  // namespace
