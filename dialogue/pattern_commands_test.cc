// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// kovris pattern --json beside its text: a table of designs (templates of
// entries H, C and G and designs by options, pyramidal and conical, with a
// dish by f/D or rim angle, a point at the focus, the dish as a whole, a
// figure in words), each object read against its schema by run_kovris_with
// and every number of it held to the figure the text prints or to the
// value typed; the plots still written; the figures the same in mm with
// --inches; refusals as {"error": ...}.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pattern_json_held.h"
#include "dialogue/support/pattern_json_input.h"
#include "dialogue/support/pipe.h"
#include "dialogue/support/readers.h"

namespace {

/// The templates the table reads: entry H's 15 dB horn at 10 GHz, entry
/// C's cone, entry G's optimum cone.
std::string templates_dir() {
  static const std::string dir = [] {
    const std::string d = make_temp_dir();
    EXPECT_EQ(run_kovris(script('H', "10000 22.86 10.16 15\nn\nyes\n\nh15.ps"), d).status, 0);
    EXPECT_EQ(run_kovris(script('C', "10000\n20 100\nL\n150\nYes\ncone\nc.ps"), d).status, 0);
    EXPECT_EQ(run_kovris(script('G', "10000\n20\n20\ny\n\ng.ps"), d).status, 0);
    return d;
  }();
  return dir;
}

/// The text's rows and comment lines apart.
struct TextParts {
  std::vector<std::string> rows;
  std::string header_line, summary;
  std::vector<std::string> warnings;
};

TextParts parts_of(const std::string& out) {
  TextParts t;
  bool table_done = false;
  for (const std::string& line : split_lines(out)) {
    if (line.empty()) continue;
    if (line[0] != '#') {
      t.rows.push_back(line);
      continue;
    }
    if (!t.rows.empty()) table_done = true;
    if (table_done) {
      t.summary += line + "\n";
    } else {
      if (t.header_line.empty() && line.find(" MHz, ") != std::string::npos) t.header_line = line;
      if (line.rfind("# warning: ", 0) == 0 || line.rfind("# the mouth is ", 0) == 0)
        t.warnings.push_back(line.substr(2));
    }
  }
  return t;
}

/// Every number of the JSON object of `args` held to the text of the same
/// command line, or to what was typed.
void hold_to_text(const std::vector<std::string>& args, const std::string& dir) {
  const RunResult text = run_kovris_with(args, "", dir);
  const RunResult json = run_kovris_with(with_json(args), "", dir);
  ASSERT_EQ(text.status, 0) << text.err;
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.err, text.err);
  ASSERT_EQ(split_lines(json.out).size(), 1u) << "one line: " << json.out;
  JsonHeld j(read_json(json.out));
  ASSERT_FALSE(j.has("")) << j.raw("");
  j.is("command", "\"pattern\"");
  hold_input(j, with_json(args));

  const TextParts t = parts_of(text.out);
  const std::string source =
      j.has("input.template") ? j.raw("input.template") : std::string("\"options\"");
  j.is("design.source", source);
  j.is("design.kind", t.header_line.find("circular") != std::string::npos ? "\"conical\""
                                                                         : "\"pyramidal\"");
  hold_design_header(j, t.header_line);

  ASSERT_FALSE(t.rows.empty());
  for (std::size_t k = 0; k < t.rows.size(); ++k) {
    const std::vector<std::string> n = number_texts(t.rows[k]);
    ASSERT_EQ(n.size(), 3u) << t.rows[k];
    const std::string at = "[" + std::to_string(k) + "]";
    j.printed("table.angles_deg" + at, n[0]);
    j.printed("table.levels_e_db" + at, n[1]);
    j.printed("table.levels_h_db" + at, n[2]);
  }
  for (const char* column : {"table.angles_deg", "table.levels_e_db", "table.levels_h_db"})
    j.no_more(column, t.rows.size());

  hold_summary(j, "", t.summary);

  if (t.warnings.empty()) j.is("warnings", "[]");
  for (std::size_t k = 0; k < t.warnings.size(); ++k)
    j.is("warnings[" + std::to_string(k) + "]", "\"" + t.warnings[k] + "\"");
  j.no_more("warnings", t.warnings.size());
  j.all_held();
}

TEST(PatternJson, EveryFigureOfATableOfDesignsIsTheTextsFigure) {
  const std::string dir = templates_dir();
  const std::vector<std::vector<std::string>> cases = {
      // Templates: the horn alone, then with a dish and the dish as a whole.
      {"pattern", "h15.ps"},
      {"pattern", "h15.ps", "--fd", "0.5", "--dish", "600", "--surface-rms", "0.5",
       "--elevation", "0", "--receiver-nf", "0.4", "--line-loss", "0.2"},
      {"pattern", "c.ps", "--fd", "0.4", "--dish", "1000", "--step", "2", "--to", "120"},
      {"pattern", "g.ps", "--rim-angle", "40", "--focus-offset", "-3.5"},
      // By options: pyramidal on a standard guide and conical.
      {"pattern", "--freq", "10368", "--guide", "WR90", "--horn", "135.2,100.1,150.4", "--fd",
       "0.45", "--step", "2.5", "--to", "60"},
      {"pattern", "--freq", "10000", "--guide", "22", "--cone", "60,30", "--rim-angle", "70",
       "--focus-offset", "5", "--dish", "500", "--elevation", "10", "--receiver-temp", "40",
       "--e-plane", "horizontal", "--sky-temp", "15", "--ground-temp", "280"},
      // An open guide: the -10 dB beamwidth in words, and the header's
      // note on a mouth under a wavelength among the warnings.
      {"pattern", "--freq", "10000", "--guide", "WR-90", "--horn", "22.86,10.16,0",
       "--rim-angle", "70", "--dish", "300", "--to", "10", "--step", "5"},
      // A guide that carries higher modes: the header's warning.
      {"pattern", "--freq", "10000", "--guide", "40,10.16", "--horn", "100,80,100", "--fd",
       "0.3", "--dish", "450", "--elevation", "45", "--receiver-nf", "1"},
      // A big cone on a deep dish: the dish's H-plane has no null nor
      // sidelobe within ten beamwidths, in words.
      {"pattern", "--freq", "10000", "--guide", "22", "--cone", "200,300", "--fd", "0.2",
       "--dish", "600", "--to", "30"},
      // In inches: the lengths typed, the JSON in mm.
      {"pattern", "--inches", "--freq", "10000", "--guide", "0.9,0.4", "--horn", "3.1,2,1.475",
       "--fd", "0.5", "--dish", "20", "--focus-offset", "1", "--surface-rms", "0.02"},
      {"pattern", "h15.ps", "--inches", "--fd", "0.6", "--dish", "20"},
  };
  for (const std::vector<std::string>& args : cases) {
    std::string line;
    for (const std::string& a : args) line += a + " ";
    SCOPED_TRACE(line);
    hold_to_text(args, dir);
  }
}

TEST(PatternJson, TheFiguresAreInMillimetresWithAndWithoutInches) {
  // The same horn and dish typed in mm and in inches: one object, bar the
  // inches flag and the guide as typed.
  const std::string dir = make_temp_dir();
  const RunResult mm = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "22.86,10.16", "--horn", "78.74,50.8,37.465",
       "--fd", "0.5", "--dish", "508", "--focus-offset", "25.4", "--surface-rms", "0.508",
       "--json"},
      "", dir);
  const RunResult in = run_kovris_with(
      {"pattern", "--inches", "--freq", "10000", "--guide", "0.9,0.4", "--horn", "3.1,2,1.475",
       "--fd", "0.5", "--dish", "20", "--focus-offset", "1", "--surface-rms", "0.02", "--json"},
      "", dir);
  ASSERT_EQ(mm.status, 0) << mm.err;
  ASSERT_EQ(in.status, 0) << in.err;
  std::map<std::string, std::string> a = read_json(mm.out), b = read_json(in.out);
  EXPECT_EQ(a["input.inches"], "false");
  EXPECT_EQ(b["input.inches"], "true");
  EXPECT_EQ(b["input.guide"], "\"0.9,0.4\"");
  for (auto* m : {&a, &b}) m->erase("input.inches"), m->erase("input.guide");
  EXPECT_GT(a.size(), 300u);
  EXPECT_EQ(a, b);
}

TEST(PatternJson, ThePlotsAreStillWrittenAndTrueToSize) {
  const std::string dir = templates_dir();
  const std::vector<std::string> args = {"pattern", "h15.ps", "--fd", "0.5", "--dish", "600",
                                         "--plot", "pj.pdf", "--dish-plot", "dj.svg", "--json"};
  const RunResult r = run_kovris_with(args, "", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::map<std::string, std::string> v = read_json(r.out);
  EXPECT_EQ(v.at("input.plot"), "\"pj.pdf\"");
  EXPECT_EQ(v.at("input.dish_plot"), "\"dj.svg\"");
  // The plots of the text's run, byte for byte.
  std::vector<std::string> text_args(args.begin(), args.end() - 1);
  text_args[7] = "pt.pdf", text_args[9] = "dt.svg";
  ASSERT_EQ(run_kovris_with(text_args, "", dir).status, 0);
  EXPECT_EQ(read_file(dir + "/dj.svg"), read_file(dir + "/dt.svg"));
  // A PDF's creation date aside, the page is the text run's; both are read
  // back and measured.
  for (const char* name : {"dj.svg", "pj.pdf"}) expect_plot_frame_true_to_size(dir + "/" + name);
}

TEST(PatternJson, RefusalsAndFailuresAreOneErrorObject) {
  const std::string dir = templates_dir();
  // A value the horn's options refuse: its words as {"error": ...} too.
  const RunResult refused = run_kovris_with(
      {"pattern", "--freq", "10000", "--guide", "0,10.16", "--horn", "100,80,100", "--json"}, "",
      dir);
  EXPECT_EQ(refused.status, 2);
  ASSERT_FALSE(refused.err.empty());
  const std::string said = refused.err.substr(16, refused.err.size() - 17);  // after "kovris pattern: "
  EXPECT_EQ(refused.err.substr(0, 16), "kovris pattern: ");
  EXPECT_EQ(read_json(refused.out), (std::map<std::string, std::string>{{"error", "\"" + said + "\""}}))
      << refused.out;
  // A plot that cannot be written: status 1, its line on the error stream
  // and alone in the object; no figures.
  const RunResult failed = run_kovris_with(
      {"pattern", "h15.ps", "--plot", dir + "/no/such/folder/p.svg", "--json"}, "", dir);
  EXPECT_EQ(failed.status, 1);
  ASSERT_EQ(split_lines(failed.err).size(), 1u) << failed.err;
  const std::map<std::string, std::string> v = read_json(failed.out);
  ASSERT_EQ(v.size(), 1u) << failed.out;
  EXPECT_EQ("kovris pattern: " + json_text(v, "error") + "\n", failed.err);
  EXPECT_NE(failed.err.find("/no/such/folder/p.svg"), std::string::npos);
  // A usage error is one line on the error stream, as without --json, and
  // its words the one error object.
  const RunResult usage = run_kovris_with({"pattern", "h15.ps", "--step", "0", "--json"}, "", dir);
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err, "kovris pattern: --step must be at least 0.01 degree\n");
  EXPECT_EQ(read_json(usage.out),
            (std::map<std::string, std::string>{{"error", "\"--step must be at least 0.01 degree\""}}))
      << usage.out;
}

/// The fenced block of `kind` after `heading` in the README.
std::string readme_block(const std::string& heading, const std::string& kind) {
  const std::string readme = read_file(source_dir() + "/README.md");
  std::size_t at = readme.find(heading);
  if (at == std::string::npos) return "<no " + heading + ">";
  at = readme.find("```" + kind + "\n", at);
  if (at == std::string::npos) return "<no block>";
  at += kind.size() + 4;
  return readme.substr(at, readme.find("```\n", at) - at);
}

TEST(PatternJson, TheReadmesJqExampleIsWhatTheProgramPrints) {
  if (run_shell("command -v jq").status != 0) GTEST_SKIP() << "jq is not installed";
  const std::string dir = make_temp_dir();
  std::string bin = KOVRIS_BINARY;
  bin = bin.substr(0, bin.rfind('/'));
  auto run = [&](const std::string& script) {
    return run_shell("cd " + shell_quoted(dir) + " && PATH=" + shell_quoted(bin) +
                     ":\"$PATH\" sh -c " + shell_quoted(script) + " 2>/dev/null");
  };
  // The 15 dB horn's template as the README makes it, then the example.
  ASSERT_EQ(run(readme_block("## Radiation patterns: `kovris pattern`", "sh")).status, 0);
  const std::string heading = "`kovris pattern --json` holds every figure of the text";
  const ShellResult r = run(readme_block(heading, "sh"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, readme_block(heading, "text"));
}

}  // namespace
