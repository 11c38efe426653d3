// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What a released KOVRIS says about itself: one version everywhere (the one
// CMakeLists.txt's project() states, read here from the file itself, not
// from the build), --version in the form GNU programs use, the licence text
// and its mention in the README, the man page of the three Ghostscript
// scripts as the install puts it, and the developers' map doc/HACKING.md,
// which the README links and whose every path is in the tree.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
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

/// The words of doc/HACKING.md that it shows as code: those of every
/// `...` span and of every fenced block. False when a span is left open.
bool code_words(const std::string& markdown, std::vector<std::string>& words) {
  std::string prose, fenced;
  bool in_fence = false;
  for (const std::string& line : split_lines(markdown)) {
    if (line.rfind("```", 0) == 0)
      in_fence = !in_fence;
    else
      (in_fence ? fenced : prose) += line + "\n";
  }
  std::string code = fenced;
  std::size_t open = prose.find('`');
  for (; open != std::string::npos; open = prose.find('`', open + 1)) {
    const std::size_t close = prose.find('`', open + 1);
    if (close == std::string::npos) return false;
    code += prose.substr(open + 1, close - open - 1) + "\n";
    open = close;
  }
  std::istringstream in(code);
  for (std::string w; in >> w;) words.push_back(w);
  return !in_fence;
}

/// Which of `words` name a file or folder of the tree: a relative path with
/// a "/" in it (a folder when it ends in one; its last part may be a glob),
/// or one of the top folder's own files. What a build makes (build/...,
/// build-windows/...) is not the tree, and is left out.
std::vector<std::string> tree_paths(const std::vector<std::string>& words) {
  static const std::regex path(R"([A-Za-z0-9_.][A-Za-z0-9_.*/-]*)");
  static const std::regex build(R"(build(-[a-z]+)*/.*)");
  static const std::set<std::string> top = {"CMakeLists.txt", "LICENSE",
                                            "Makefile", "README.md"};
  std::vector<std::string> paths;
  for (const std::string& w : words)
    if (std::regex_match(w, path) && !std::regex_match(w, build) &&
        (w.find('/') != std::string::npos || top.count(w) != 0))
      paths.push_back(w);
  return paths;
}

/// Whether `path`, from the top folder, is there: a folder when it ends in
/// "/"; a last part with a "*" matches at least one entry.
bool in_tree(std::string path) {
  namespace fs = std::filesystem;
  const bool folder = path.back() == '/';
  if (folder) path.pop_back();
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string last = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (dir.find('*') != std::string::npos) return false;
  std::error_code ec;
  for (fs::directory_iterator i(fs::path(source_dir()) / dir, ec), end;
       !ec && i != end; i.increment(ec))
    if (fnmatch(last.c_str(), i->path().filename().c_str(), 0) == 0 &&
        (!folder || i->is_directory()))
      return true;
  return false;
}

TEST(DevelopersMap, EveryPathItNamesIsInTheTree) {
  const std::string map = read_file(source("doc/HACKING.md"));
  ASSERT_FALSE(map.empty());
  std::vector<std::string> words;
  EXPECT_TRUE(code_words(map, words)) << "a ` or ``` left open";
  const std::vector<std::string> paths = tree_paths(words);
  // The map names well over a hundred paths; far fewer means the words were
  // not read.
  EXPECT_GT(paths.size(), 100u);
  for (const std::string& p : paths) EXPECT_TRUE(in_tree(p)) << p;
  // The reader itself: a path that is not there is found, a glob and a
  // folder are read as such, and what a build makes is no path of the tree.
  EXPECT_FALSE(in_tree("console/no_such_file.h"));
  EXPECT_FALSE(in_tree("console/console.h/"));
  EXPECT_TRUE(in_tree("dialogue/*_dialogue_test.cc"));
  EXPECT_FALSE(in_tree("dialogue/*_no_such_test.cc"));
  EXPECT_EQ(tree_paths({"build/kovris", "build-deb/x", "make", "/usr/bin/gs",
                        "--guide=WR90", "horn.ps", "Makefile", "shell/"}),
            (std::vector<std::string>{"Makefile", "shell/"}));
}

TEST(DevelopersMap, NamesEveryFolderTheBuildKnowsAndEveryRoomsDoor) {
  const std::string map = read_file(source("doc/HACKING.md"));
  const std::string cmake = read_file(source("CMakeLists.txt"));
  const std::regex folder(R"(\nadd_subdirectory\(([a-z]+)\))");
  int folders = 0;
  for (std::sregex_iterator i(cmake.begin(), cmake.end(), folder), end;
       i != end; ++i, ++folders)
    EXPECT_NE(map.find("`" + (*i)[1].str() + "/`"), std::string::npos)
        << (*i)[1];
  EXPECT_GE(folders, 12);
  int doors = 0;
  for (const auto& e : std::filesystem::directory_iterator(source_dir()))
    if (std::filesystem::exists(e.path() / "entries.h")) {
      ++doors;
      const std::string door = e.path().filename().string() + "/entries.h";
      EXPECT_NE(map.find("`" + door + "`"), std::string::npos) << door;
    }
  EXPECT_GE(doors, 6);
  // The README is the users' manual; it sends developers here.
  const std::string readme = read_file(source("README.md"));
  EXPECT_NE(readme.find("\n## For developers\n"), std::string::npos);
  EXPECT_NE(readme.find("](doc/HACKING.md)"), std::string::npos);
}

}  // namespace
