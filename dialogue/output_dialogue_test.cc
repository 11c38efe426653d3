// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Output that cannot be written is never lost in silence: a full disk (or
// /dev/full) under a saved text file or under the standard output is
// reported on the error stream, and a file the program created and could
// not finish is removed. A reader that goes away (`| head -3`) still ends
// the program quietly.
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"

namespace {

/// The entries that save a plain-text file, each with the script that
/// saves it under `name`.
struct TextSave {
  const char* entry;
  std::string (*session)(const std::string& name);
};

const TextSave kTextSaves[] = {
    {"I", [](const std::string& name) { return script('I', "y\n" + name); }},
    {"P", [](const std::string& name) { return script('P', name); }},
    {"L",
     [](const std::string& name) {
       return script('L', "10000\n300\n20\n22.86\n10.16\n100\n70\n60\nd\ny\n" +
                              name);
     }},
};

const char kCannotWrite[] =
    "could not be written in full: No space left on device";

/// The last line of the error stream (the lens design warns before it).
std::string last_line(const std::string& err) {
  const std::vector<std::string> lines = split_lines(err);
  return lines.empty() ? "" : lines.back();
}

TEST(SavedText, DevFullIsReportedInOneLine) {
  for (const TextSave& save : kTextSaves) {
    const RunResult r = run_kovris(save.session("/dev/full"));
    EXPECT_EQ(r.status, 0) << save.entry;
    EXPECT_EQ(count_of(r.err, kCannotWrite), 1) << save.entry;
    EXPECT_EQ(last_line(r.err),
              std::string("The file /dev/full ") + kCannotWrite +
                  "; what was written there is incomplete.")
        << save.entry;
  }
}

TEST(SavedText, AFullDiskIsReportedAndTheUnfinishedFileRemoved) {
  for (const TextSave& save : kTextSaves) {
    const FullDiskRun full =
        run_kovris_on_full_disk(save.session("saved.txt"));
    if (!full.available) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(full.run.status, 0) << save.entry;
    EXPECT_EQ(count_of(full.run.err, kCannotWrite), 1) << save.entry;
    EXPECT_EQ(last_line(full.run.err),
              std::string("The file saved.txt ") + kCannotWrite +
                  "; no file is made.")
        << save.entry;
    EXPECT_TRUE(full.left.empty()) << save.entry << ": " << full.left[0];
  }
}

TEST(SavedText, AnExistingFileIsNotRemovedByAFailedWrite) {
  // Opening /dev/full through a link that existed before: the link stays.
  const std::string dir = make_temp_dir();
  ASSERT_EQ(symlink("/dev/full", (dir + "/printer").c_str()), 0);
  const RunResult r = run_kovris(kTextSaves[1].session("printer"), dir);
  EXPECT_NE(r.err.find(kCannotWrite), std::string::npos) << r.err;
  EXPECT_TRUE(file_exists(dir + "/printer"));
}

/// The entries that write a template, each with the script that writes it
/// under `name`.
struct TemplateSave {
  char entry;
  const char* answers;  ///< up to the file name
};

const TemplateSave kTemplateSaves[] = {
    {'H', "10000\n22.86\n10.16\n15\nn\ny\nfull disk\n"},
    {'E', "10000\n22.86\n10.16\n150\n140\n100\ny\nfull disk\n"},
    {'F', "10000\n22.86\n10.16\n0.6\nn\ny\nfull disk\n"},
    {'D', "10000\n600\nn\n75\ny\nfull disk\n"},
    {'C', "10000\n20\n100\nL\n150\ny\nfull disk\n"},
    {'G', "10000\n20\n20\ny\nfull disk\n"},
    {'W', "10000\ny\n0.6\n20\n42\ny\nfull disk\n"},
};

const char kTemplateCut[] = "The template file could not be written in full.";

/// The line that ends a template cut short on `name`, a new file's.
std::string template_cut_line(const std::string& name, const char* left) {
  return std::string(kTemplateCut) + " " + name +
         ": No space left on device; " + left + ".\n";
}

TEST(SavedTemplate, DevFullIsReportedInOneLine) {
  for (const TemplateSave& save : kTemplateSaves) {
    const RunResult r =
        run_kovris(script(save.entry, std::string(save.answers) + "/dev/full"));
    EXPECT_EQ(r.status, 0) << save.entry;
    EXPECT_EQ(count_of(r.err, kTemplateCut), 1) << save.entry << ": " << r.err;
    EXPECT_EQ(count_of(r.err, template_cut_line(
                                  "/dev/full",
                                  "what was written there is incomplete")),
              1)
        << save.entry;
  }
}

TEST(SavedTemplate, AFullDiskIsReportedAndTheUnfinishedFileRemoved) {
  for (const TemplateSave& save : kTemplateSaves) {
    for (const char* name : {"t.ps", "t.pdf", "t"}) {
      const FullDiskRun full = run_kovris_on_full_disk(
          script(save.entry, std::string(save.answers) + name));
      if (!full.available) GTEST_SKIP() << "no tmpfs can be mounted here";
      EXPECT_EQ(full.run.status, 0) << save.entry << " " << name;
      EXPECT_EQ(count_of(full.run.err,
                         template_cut_line(name, "no file is made")),
                1)
          << save.entry << " " << name << ": " << full.run.err;
      EXPECT_TRUE(full.left.empty())
          << save.entry << " " << name << " left " << full.left[0];
    }
  }
}

TEST(StandardOutput, AFullDiskEndsWithAMessageAndStatusOne) {
  const std::string lost =
      "The standard output could not be written in full (is the disk full?): "
      "results are missing.\n";
  // A whole session, and one whose input ends inside an entry (status 1
  // already, and its own message first).
  const ShellResult whole =
      run_shell("printf '\\nJ\\nc\\nq\\n' | \"$KOVRIS\" > /dev/full");
  EXPECT_EQ(whole.status, 1);
  EXPECT_EQ(whole.out, lost);
  const ShellResult cut = run_shell("printf '\\nH\\n' | \"$KOVRIS\" > /dev/full");
  EXPECT_EQ(cut.status, 1);
  EXPECT_EQ(cut.out,
            "\nThe input ended before the entry was complete.\n" + lost);

  const FullDiskRun full = run_kovris_on_full_disk("\nJ\nc\nq\n", true);
  if (!full.available) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(full.run.status, 1);
  EXPECT_EQ(full.run.err, lost);
}

TEST(StandardOutput, AClosedPipeStillEndsQuietly) {
  // Hundreds of menus, far more than a pipe holds, so that writes go on
  // after `head` has gone; with the pipe signal at its default action and
  // ignored (as some tools start programs).
  const std::string dir = make_temp_dir();
  {
    std::ofstream in(dir + "/script");
    in << "\n";
    for (int i = 0; i < 400; ++i) in << "J\nc\n";
    in << "q\n";
  }
  for (bool ignored : {false, true}) {
    const ShellResult r = run_shell(
        "\"$KOVRIS\" < '" + dir + "/script' 2> '" + dir +
            "/err' | head -3 > /dev/null; cat '" + dir + "/err'",
        ignored);
    EXPECT_EQ(r.out, "") << "pipe signal ignored: " << ignored;
  }
}

}  // namespace
