// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What a released KOVRIS says about itself: one version everywhere (the one
// CMakeLists.txt's project() states, read here from the file itself, not
// from the build), --version in the form GNU programs use, the licence text
// and its mention in the README, and the man page of the three Ghostscript
// scripts as the install puts it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"

namespace {

std::string source(const std::string& name) { return source_dir() + "/" + name; }

/// The build folder: where the built program lies.
std::string build_dir() {
  const std::string bin = KOVRIS_BINARY;
  return bin.substr(0, bin.rfind('/'));
}

/// The version in CMakeLists.txt's project(kovris VERSION ...) line.
std::string project_version() {
  const std::string cmake = read_file(source("CMakeLists.txt"));
  std::smatch m;
  const std::regex project(R"(\nproject\(kovris VERSION ([0-9][0-9.]*)[ )])");
  if (!std::regex_search(cmake, m, project)) return "";
  return m[1];
}

TEST(Version, IsTheProjectVersionInTheFormOfGnuPrograms) {
  const std::string v = project_version();
  ASSERT_FALSE(v.empty()) << "no project(kovris VERSION ...) in CMakeLists.txt";
  const RunResult r = run_kovris_with({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = split_lines(r.out);
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(lines[0], "kovris " + v);
  EXPECT_EQ(lines[1], "Copyright (C) 2026 The KOVRIS developers");
  EXPECT_EQ(lines[2],
            "License GPLv3+: GNU GPL version 3 or later "
            "<https://gnu.org/licenses/gpl.html>.");
  EXPECT_EQ(lines[3],
            "This is free software: you are free to change and redistribute it.");
  EXPECT_EQ(lines[4], "There is NO WARRANTY, to the extent permitted by law.");
  EXPECT_EQ(r.out.back(), '\n');
  // The words after the version are ignored, as --help's are.
  EXPECT_EQ(run_kovris_with({"--version", "pattern"}).out, r.out);
}

TEST(Version, IsTheOneThatEveryReleasedFileCarries) {
  const std::string v = project_version();
  ASSERT_FALSE(v.empty());
  // The Makefile, the Windows zip and the Debian package take it from here.
  const ShellResult script =
      run_shell("sh " + shell_quoted(source("scripts/version.sh")));
  EXPECT_EQ(script.status, 0);
  EXPECT_EQ(script.out, v + "\n");

  // The man pages' title lines: .TH NAME 1 "year" "KOVRIS version" ...
  for (const char* page : {"doc/kovris.1", "doc/kovris-view.1"}) {
    const std::string text = read_file(source(page));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"((^|\n)\.TH [^\n]*)")))
        << page;
    EXPECT_NE(m[0].str().find("\"KOVRIS " + v + "\""), std::string::npos)
        << page << ": " << m[0];
  }

  // The package: kovris (VERSION-REVISION) on the changelog's first line.
  const std::string changelog = read_file(source("debian/changelog"));
  EXPECT_EQ(changelog.rfind("kovris (" + v + "-", 0), 0u)
      << changelog.substr(0, changelog.find('\n'));

  // The Windows README is filled in when the zip is packed; the README
  // names the zip, its folder and the package.
  const std::string windows = read_file(source("share/windows/README.txt"));
  EXPECT_EQ(windows.rfind("KOVRIS @VERSION@ for Windows\n", 0), 0u);
  EXPECT_NE(windows.find("C:\\kovris-@VERSION@\\kovris.exe"), std::string::npos);
  const std::string readme = read_file(source("README.md"));
  // kovris-3.0-windows.zip, C:\kovris-3.0\, kovris_3.0-1_amd64.deb...
  const std::regex named(R"(kovris[-_]([0-9][0-9.]*[0-9])[-_\\/])");
  int mentions = 0;
  for (std::sregex_iterator i(readme.begin(), readme.end(), named), end;
       i != end; ++i, ++mentions)
    EXPECT_EQ((*i)[1].str(), v) << (*i)[0];
  EXPECT_GT(mentions, 0);
}

TEST(Licence, TextAndReadmeSayGplVersionThreeOrLater) {
  const std::string licence = read_file(source("LICENSE"));
  EXPECT_EQ(licence.find("                    GNU GENERAL PUBLIC LICENSE\n"
                         "                       Version 3, 29 June 2007\n"),
            0u);
  EXPECT_NE(licence.find("\n                       TERMS AND CONDITIONS\n"),
            std::string::npos);
  EXPECT_NE(licence.find("\n                     END OF TERMS AND CONDITIONS\n"),
            std::string::npos);
  // The README's last section is the licence.
  const std::string readme = read_file(source("README.md"));
  const std::size_t last = readme.rfind("\n## ");
  ASSERT_NE(last, std::string::npos);
  const std::string section = readme.substr(last + 1);
  EXPECT_EQ(section.rfind("## Licence\n", 0), 0u) << section.substr(0, 40);
  for (const char* words : {"GPL-3.0-or-later", "`LICENSE`", "version 3 of the License",
                            "(at your option) any later", "NO WARRANTY"})
    EXPECT_NE(section.find(words), std::string::npos) << words;
}

TEST(ScriptsManPage, InstalledUnderEachScriptsNameAndFormatsCleanly) {
  if (std::system("command -v groff >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "groff is not installed";
  const std::string prefix = make_temp_dir();
  const ShellResult install = run_shell(
      "cmake --install " + shell_quoted(build_dir()) + " --prefix " +
      shell_quoted(prefix) + " >/dev/null");
  ASSERT_EQ(install.status, 0) << install.out;
  const std::string man1 = prefix + "/share/man/man1/";
  // man kovris-print and man kovris-pdf show the page of kovris-view.
  for (const char* name : {"kovris-print.1", "kovris-pdf.1"})
    EXPECT_EQ(read_file(man1 + name), ".so man1/kovris-view.1\n") << name;
  const ShellResult page =
      run_shell("cd " + shell_quoted(prefix + "/share/man") +
                " && groff -man -Tascii -ww -rLL=300n -P-cbou man1/kovris-pdf.1 2>&1");
  EXPECT_EQ(page.status, 0);
  EXPECT_EQ(page.out.find("warning"), std::string::npos) << page.out;
  for (const char* words : {"kovris-view FILE", "kovris-print FILE [DEVICE]",
                            "kovris-pdf FILE [OUTPUT]", "calibrate.ps", "127"})
    EXPECT_NE(page.out.find(words), std::string::npos) << words;
  // Each script's usage line is its line of the synopsis.
  for (const char* script : {"kovris-view", "kovris-print", "kovris-pdf"}) {
    const ShellResult usage = run_shell(shell_quoted(source("share/") + script) + " 2>&1");
    EXPECT_EQ(usage.status, 2) << script;
    const std::string synopsis = usage.out.substr(usage.out.find(' ') + 1);
    EXPECT_NE(page.out.find(synopsis.substr(0, synopsis.size() - 1)),
              std::string::npos)
        << usage.out;
  }
}

}  // namespace
