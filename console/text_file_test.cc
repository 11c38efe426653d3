// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/text_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/test_support.h"

namespace {

using Kind = TextFileResult::Kind;

// test_support.h has a read_file with the same parameters; calls inside this unnamed namespace
// find this one first, so the two do not clash.
std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TextFile, TheResultSaysWhatBecameOfTheFileAndTheDialogueSaysItsWords) {
  char folder[] = "/tmp/kovris-text-XXXXXX";
  // mkdtemp replaces the X's in place, so `folder` must be a writable array and names a real
  // folder only after this call.
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string good = std::string(folder) + "/lens.txt";
  const auto fill = [](std::ostream& out) { out << "plate 1\n"; };
  struct Case {
    std::optional<std::string> name;
    Kind kind;
    std::string words_start;  ///< the words begin so
    std::string reason;       ///< and hold the name and the system's reason
    std::string said_end;     ///< what the dialogue puts after them
  } cases[] = {
      {good, Kind::kWritten, "", "", ""},
      {std::string(folder) + "/no-folder/lens.txt", Kind::kNotOpened,
       "Cannot open output file for output", "No such file or directory", ""},
      {std::nullopt, Kind::kNotOpened,
       "Cannot open output file for output: the file name is longer than 1023 characters",
       "", ""},
      {std::string("/dev/full"), Kind::kCutShort,
       "The file /dev/full could not be written in full: ", "No space left on device",
       "\n"},
  };
  // On Linux /dev/full opens normally but refuses every write for lack of space, which gives the
  // cut-short case without filling a disk.
  for (const Case& c : cases) {
    const TextFileResult r = write_text_file(c.name, fill);
    const std::string shown = c.name ? *c.name : "(no name)";
    EXPECT_EQ(r.kind, c.kind) << shown;
    // With start position 0, rfind can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(r.words.rfind(c.words_start, 0), 0u) << r.words;
    if (c.kind == Kind::kWritten) {
      EXPECT_EQ(r.words, "");
    } else if (c.name) {
      EXPECT_NE(r.words.find(*c.name), std::string::npos) << r.words;
    }
    // An empty reason is found at position 0, so the rows without a system reason pass here.
    EXPECT_NE(r.words.find(c.reason), std::string::npos) << r.words;
    Dialogue d;
    say_text_file_result(d.con, r);
    EXPECT_EQ(d.err.str(), r.words + c.said_end) << shown;
    EXPECT_EQ(d.out.str(), "");
    // The dialogue's form says the same and returns the words.
    Dialogue e;
    // This writes the file a second time, so the good row also covers replacing a file that is
    // already there.
    EXPECT_EQ(write_text_file(e.con, c.name, fill), r.words);
    EXPECT_EQ(e.err.str(), d.err.str());
  }
  EXPECT_EQ(read_file(good), "plate 1\n");
  // rmdir removes only an empty folder, so the file has to go first.
  unlink(good.c_str());
  rmdir(folder);
}

}  // namespace
