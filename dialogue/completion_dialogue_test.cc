// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The bash completion (share/bash-completion/kovris) run by bash itself:
// it offers every command the program lists and, for each, exactly the
// options of the command's own --help, and completes what the values name.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"

namespace {

const std::string kScript = std::string(KOVRIS_SOURCE) +
                            "/share/bash-completion/kovris";

/// What the completion offers for the words `line` (the last one being
/// completed, "" for a new word), one per line, run in folder `dir`.
std::vector<std::string> complete(const std::vector<std::string>& line,
                                  const std::string& dir = ".") {
  std::string words;
  for (const std::string& w : line) words += " " + shell_quoted(w);
  const std::string program =
      "cd " + shell_quoted(dir) + " && source " + shell_quoted(kScript) +
      " && COMP_WORDS=(" + words + ") && COMP_CWORD=" +
      std::to_string(line.size() - 1) +
      " && _kovris && printf '%s\\n' \"${COMPREPLY[@]}\"";
  int status = 0;
  const std::string out =
      pipe_output("bash -c " + shell_quoted(program), status);
  EXPECT_EQ(status, 0) << out;
  std::vector<std::string> offered;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) offered.push_back(l);
  return offered;
}

/// Every "--name" word of `text`.
std::set<std::string> options_in(const std::string& text) {
  std::set<std::string> found;
  for (std::size_t i = text.find("--"); i != std::string::npos;
       i = text.find("--", i + 2)) {
    std::size_t end = i + 2;
    while (end < text.size() &&
           (std::islower(static_cast<unsigned char>(text[end])) ||
            text[end] == '-'))
      ++end;
    if (end > i + 2) found.insert(text.substr(i, end - i));
  }
  return found;
}

/// The commands `kovris --help` lists under "Commands:".
std::vector<std::string> listed_commands() {
  const std::string help = run_kovris_with({"--help"}).out;
  std::vector<std::string> names;
  std::istringstream in(help.substr(help.find("Commands:\n") + 10));
  for (std::string line; std::getline(in, line) && !line.empty();) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    names.push_back(name);
  }
  return names;
}

TEST(Completion, EveryCommandAndExactlyItsOptions) {
  const std::vector<std::string> commands = listed_commands();
  ASSERT_GE(commands.size(), 7u);
  std::vector<std::string> expected = commands;
  expected.push_back("--help");
  expected.push_back("--version");
  std::vector<std::string> offered = complete({"kovris", ""});
  EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()),
            std::set<std::string>(expected.begin(), expected.end()));
  for (const std::string& c : commands) {
    const std::set<std::string> in_help =
        options_in(run_kovris_with({c, "--help"}).out);
    const std::vector<std::string> o = complete({"kovris", c, "--"});
    EXPECT_EQ(std::set<std::string>(o.begin(), o.end()), in_help) << c;
  }
}

TEST(Completion, ValuesAndPrefixes) {
  using V = std::vector<std::string>;
  EXPECT_EQ(complete({"kovris", "ho"}), (V{"horn", "horn-gain"}));
  EXPECT_EQ(complete({"kovris", "cone", "--f"}), (V{"--freq", "--flare"}));
  // The standard guides, for the rectangular horns only.
  EXPECT_EQ(complete({"kovris", "horn", "--guide", "WR9"}),
            (V{"WR975", "WR90"}));
  EXPECT_EQ(complete({"kovris", "horn-gain", "--guide=WR13"}),
            (V{"--guide=WR137"}));
  EXPECT_EQ(complete({"kovris", "cone", "--guide", ""}), V{});
  // A number completes to nothing; the next option after it does.
  EXPECT_EQ(complete({"kovris", "horn", "--freq", "1"}), V{});
  // File names after --template, blanks in them kept.
  const std::string dir = make_temp_dir();
  run_shell("touch " + shell_quoted(dir + "/my horn.ps") + " " +
            shell_quoted(dir + "/other.pdf"));
  EXPECT_EQ(complete({"kovris", "horn", "--template", "my"}, dir),
            (V{"my horn.ps"}));
  EXPECT_EQ(complete({"kovris", "pattern", "oth"}, dir), (V{"other.pdf"}));
  EXPECT_EQ(complete({"kovris", "nosuch", "--"}), V{});
}

}  // namespace
