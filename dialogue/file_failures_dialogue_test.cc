// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A file that cannot be made or written is named, with the system's reason,
// by every command and every entry that writes one: a folder that is not
// there, a "folder" that is a plain file, and a full device (/dev/full,
// through a link whose name has the form's ending).
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/kovris_run.h"

namespace {

/// Where a file cannot go, and the system's words for why.
struct Failure {
  std::string name;    ///< the file name as given (EXT for its ending)
  std::string reason;  ///< the system's words
  bool full = false;   ///< opened, and then a write fails
};

/// The three failures in `dir` for a file ending in `ext`: a missing folder,
/// a plain file taken for a folder, and a link to /dev/full.
std::vector<Failure> failures(const std::string& dir, const std::string& ext) {
  {
    std::ofstream plain(dir + "/plain");
    plain << "a plain file\n";
  }
  const std::string full = dir + "/full" + ext;
  unlink(full.c_str());
  EXPECT_EQ(symlink("/dev/full", full.c_str()), 0);
  return {
      {dir + "/no-such-folder/t" + ext, "No such file or directory"},
      {dir + "/plain/t" + ext, "Not a directory"},
      {full, "No space left on device", true},
  };
}

/// A command and the option that names its file.
struct Writer {
  std::vector<std::string> args;
  const char* option;
  const char* ext;
};

TEST(FileFailures, EveryCommandNamesTheFileAndTheReason) {
  const std::vector<std::string> wr90 = {"--freq", "10000", "--guide", "WR90"};
  auto with = [](std::vector<std::string> a, std::vector<std::string> more) {
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  const Writer writers[] = {
      {with({"horn"}, with(wr90, {"--gain", "20"})), "--template", ".ps"},
      {with({"horn"}, with(wr90, {"--gain", "20"})), "--template", ".pdf"},
      {with({"horn-gain"}, with(wr90, {"--horn", "140,104,156"})),
       "--template", ".svg"},
      {with({"feed-horn"}, with(wr90, {"--fd", "0.8"})), "--template", ".dxf"},
      {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
        "--length", "150"},
       "--template", ".ps"},
      {{"optimum-cone", "--freq", "10000", "--gain", "20", "--guide", "20"},
       "--template", ".svg"},
      {{"w2imu", "--freq", "10000", "--guide", "20", "--aperture", "42"},
       "--template", ".pdf"},
      {{"dish", "--freq", "10000", "--diameter", "600", "--fd", "0.5"},
       "--template", ".dxf"},
      {{"lens", "--freq", "10000", "--diameter", "300", "--spacing", "20",
        "--guide", "22.86,10.16", "--horn", "100,70,60"},
       "--report", ".txt"},
      {{"pattern", "--freq", "10000", "--guide", "WR90", "--horn",
        "78,58,37"},
       "--plot", ".svg"},
  };
  const std::string dir = make_temp_dir();
  for (const Writer& w : writers) {
    for (const Failure& f : failures(dir, w.ext)) {
      for (bool json : {false, true}) {
        std::vector<std::string> args = with(w.args, {w.option, f.name});
        if (json && w.args[0] != "pattern") args.push_back("--json");
        SCOPED_TRACE(w.args[0] + " " + w.option + " " + f.name +
                     (json ? " --json" : ""));
        const RunResult r = run_kovris_with(args, "", dir);
        EXPECT_EQ(r.status, 1);
        // One line on the error stream, the name as given and the reason.
        ASSERT_EQ(count_of(r.err, "\n"), 1) << r.err;
        EXPECT_EQ(r.err.compare(0, 9 + w.args[0].size(),
                                "kovris " + w.args[0] + ": "),
                  0)
            << r.err;
        EXPECT_NE(r.err.find(f.name), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(": " + f.reason), std::string::npos) << r.err;
        if (json && w.args[0] != "pattern") {
          const std::string error = json_text(read_json(r.out), "error");
          EXPECT_NE(error.find(f.name), std::string::npos) << r.out;
          EXPECT_NE(error.find(f.reason), std::string::npos) << r.out;
        }
      }
    }
  }
}

TEST(FileFailures, SimulatesKeptFolderIsNamedWithTheReason) {
  const std::string dir = make_temp_dir();
  {
    std::ofstream plain(dir + "/plain");
    plain << "a plain file\n";
  }
  // The folder is made before the solver runs: neither of these starts it.
  // A plain file where the folder should be, or on its way.
  const std::string cases[][2] = {
      {dir + "/plain", "Not a directory"},
      {dir + "/plain/run", "Not a directory"},
  };
  for (const auto& c : cases) {
    const RunResult r = run_kovris_with(
        {"simulate", "--freq", "10000", "--guide", "WR90", "--horn",
         "78,58,37", "--mesh", "coarse", "--keep", c[0]},
        "", dir, 30);
    if (r.err.find("not installed") != std::string::npos)
      GTEST_SKIP() << "no field solver here";
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("kovris simulate: the folder '" + c[0] +
                         "' could not be made: " + c[1] + "\n"),
              std::string::npos)
        << r.err;
  }
}

/// An entry that writes a file, and its answers up to the file name.
struct EntryWriter {
  char key;
  std::string answers;  ///< the file name follows on the next line
  const char* ext;
  bool text;  ///< a saved text (its words differ from a template's)
};

TEST(FileFailures, EveryEntryNamesTheFileAndTheReasonAfterItsOwnWords) {
  const EntryWriter entries[] = {
      {'h', "10000\n22.86\n10.16\n20\nn\ny\n\n", ".ps", false},
      {'e', "10000 22.86 10.16\n150 140 100\ny\n\n", ".pdf", false},
      {'f', "10000 22.86 10.16\n0.6\nn\ny\nfeed\n", ".svg", false},
      {'C', "10000\n20 100\nL 150\ny\n\n", ".dxf", false},
      {'G', "10000\n20\n20\ny\n20 dBi\n", ".ps", false},
      {'W', "10000\ny\n0.6\n20 42\ny\n\n", ".ps", false},
      {'D', "10368 600 y 0.45 y\nDish\n", ".svg", false},
      {'L', "10000\n300\n20\n22.86\n10.16\n100\n70\n60\nd\ny\n", ".txt", true},
      {'I', "y\n", ".txt", true},
      {'P', "", ".txt", true},
  };
  const std::string dir = make_temp_dir();
  for (const EntryWriter& e : entries) {
    for (const Failure& f : failures(dir, e.ext)) {
      SCOPED_TRACE(std::string(1, e.key) + " " + f.name);
      const RunResult r = run_kovris(script(e.key, e.answers + f.name), dir);
      EXPECT_EQ(r.status, 0);
      // The entry's own words first, then on the same line the name and the
      // system's reason.
      const std::string said =
          !f.full ? "Cannot open output file for output: " + f.name + ": " +
                        f.reason
          : e.text ? "The file " + f.name + " could not be written in full: " +
                         f.reason
                   : "The template file could not be written in full. " +
                         f.name + ": " + f.reason;
      EXPECT_EQ(count_of(r.out + r.err, said), 1) << r.out << r.err;
    }
  }
}

TEST(FileFailures, ANameTooLongToUseIsSaidOnTheSameLine) {
  // The one name refused before anything is opened: the entry says so, and
  // its failure line gives that reason too.
  const std::string name(1100, 'n');
  const EntryWriter entries[] = {
      {'h', "10000\n22.86\n10.16\n20\nn\ny\n\n", ".ps", false},
      {'I', "y\n", ".txt", true},
      {'P', "", ".txt", true},
  };
  for (const EntryWriter& e : entries) {
    SCOPED_TRACE(std::string(1, e.key));
    const RunResult r = run_kovris(script(e.key, e.answers + name));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(count_of(r.err, "The file name is longer than 1023 characters; "
                              "no file is written."),
              1)
        << r.err;
    EXPECT_EQ(count_of(r.err, "Cannot open output file for output: the file "
                              "name is longer than 1023 characters"),
              1)
        << r.err;
  }
}

}  // namespace
