// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/output_file.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The names in the folder `path` (dot files too: a temporary is one).
std::vector<std::string> names_in(const std::string& path) {
  std::vector<std::string> v;
  if (DIR* d = opendir(path.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") v.push_back(n);
    }
    closedir(d);
  }
  return v;
}

/// A fresh folder under /tmp, removed with its files at the end.
struct Folder {
  Folder() {
    char name[] = "/tmp/kovris-whole-XXXXXX";
    if (mkdtemp(name)) path = name;
  }
  ~Folder() {
    for (const std::string& n : names()) {
      const std::string p = path + "/" + n;
      struct stat st;
      if (lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        rmdir(p.c_str());
      else
        unlink(p.c_str());
    }
    rmdir(path.c_str());
  }
  std::vector<std::string> names() const { return names_in(path); }
  std::string path;
};

std::string read_all(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void put(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

unsigned bits_of(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777)
                                      : 0u;
}

TEST(WriteWholeFile, SaysWhatBecameOfEachKindOfName) {
  Folder f;
  ASSERT_FALSE(f.path.empty());
  put(f.path + "/plain", "x");
  ASSERT_EQ(mkdir((f.path + "/sub").c_str(), 0755), 0);
  ASSERT_EQ(symlink("loop-b", (f.path + "/loop-a").c_str()), 0);
  ASSERT_EQ(symlink("loop-a", (f.path + "/loop-b").c_str()), 0);
  const struct {
    std::string name;
    Written::Result result;
    const char* reason;
  } cases[] = {
      {"/dev/full", Written::Result::kCutShort, "No space left on device"},
      {"/dev/null", Written::Result::kWhole, ""},
      {"/nonexistent-kovris/x", Written::Result::kNotOpened,
       "No such file or directory"},
      {f.path + "/plain/x.ps", Written::Result::kNotOpened, "Not a directory"},
      {f.path + "/sub", Written::Result::kNotOpened, "Is a directory"},
      {f.path + "/loop-a", Written::Result::kNotOpened,
       "Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    const Written w = write_whole_file(c.name, [](std::ostream& os) {
      os << std::string(100000, 'x');
    });
    EXPECT_EQ(w.result, c.result) << c.name;
    EXPECT_EQ(w.reason, c.reason) << c.name;
    EXPECT_EQ(w.name, c.name);
  }
  // Nothing but what the test made is in the folder: no temporary.
  EXPECT_EQ(f.names().size(), 4u);
}

TEST(WriteWholeFile, WritesEveryByteInOrderWhateverTheirChunks) {
  // Small pieces, one piece larger than the writer's buffer, and pieces
  // that straddle its end.
  Folder f;
  const std::string name = f.path + "/s.ps";
  std::string want;
  const Written w = write_whole_file(name, [&](std::ostream& os) {
    for (int i = 0; i < 5000; ++i) {
      const std::string piece = std::to_string(i) + " mm 0 mm lineto\n";
      os << piece;
      want += piece;
    }
    const std::string big(200000, 'q');
    os << big;
    want += big;
    for (int i = 0; i < 70000; ++i) {
      os.put(static_cast<char>('a' + i % 26));
      want += static_cast<char>('a' + i % 26);
    }
  });
  EXPECT_EQ(w.result, Written::Result::kWhole);
  EXPECT_FALSE(w.existed);
  EXPECT_EQ(read_all(name), want);
  EXPECT_EQ(f.names(), std::vector<std::string>{"s.ps"});
}

TEST(OutputFile, TheOldFileStaysUntilTheNewOneIsWhole) {
  Folder f;
  const std::string name = f.path + "/d.svg";
  put(name, "the good template");
  {
    OutputFile file;
    ASSERT_TRUE(file.open(name));
    file.stream() << std::string(100000, 'n');
    file.stream().flush();
    // Written in part: the old file is untouched, the new bytes are in a
    // hidden temporary named after it, in the same folder.
    EXPECT_EQ(read_all(name), "the good template");
    const std::vector<std::string> names = f.names();
    ASSERT_EQ(names.size(), 2u);
    const std::string temporary = names[0] == "d.svg" ? names[1] : names[0];
    EXPECT_EQ(temporary.rfind(".d.svg.kovris-", 0), 0u) << temporary;
    // Dropped without a commit (the entry gave up): nothing changes.
  }
  EXPECT_EQ(read_all(name), "the good template");
  EXPECT_EQ(f.names(), std::vector<std::string>{"d.svg"});
  // Committed: the new file whole under the name, and nothing else.
  OutputFile file;
  ASSERT_TRUE(file.open(name));
  file.stream() << "the new template";
  const Written w = file.commit();
  EXPECT_EQ(w.result, Written::Result::kWhole);
  EXPECT_TRUE(w.existed);
  EXPECT_EQ(read_all(name), "the new template");
  EXPECT_EQ(f.names(), std::vector<std::string>{"d.svg"});
}

TEST(OutputFile, AWriteCutShortLeavesTheOldFileAndNoTemporary) {
  // A 4 KiB file size limit in a child, its signal at the default action:
  // the writer itself sees to it that the write fails instead.
  Folder f;
  const std::string name = f.path + "/t.ps";
  put(name, "old bytes\n");
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_DFL);
    struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const Written w = write_whole_file(
        name, [](std::ostream& os) { os << std::string(100000, 'z'); });
    const bool right = w.result == Written::Result::kLeft && w.existed &&
                       w.reason == "File too large" &&
                       cut_short_words(w) ==
                           "File too large; the earlier " + name +
                               " is left as it was";
    _exit(right ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(read_all(name), "old bytes\n");
  EXPECT_EQ(f.names(), std::vector<std::string>{"t.ps"});
}

TEST(OutputFile, AWriteThatFailsAtAnyByteLeavesTheOldFileWhole) {
  // The size limit set at bytes all through a file of 150000 (the first,
  // inside and at the ends of the writer's 64 KiB buffer, the last): each
  // leaves the old file and no temporary; a limit the file fits in, and
  // the limit's signal, are back as they were after the write.
  Folder f;
  const std::string name = f.path + "/cut.svg";
  std::string text;
  for (int i = 0; text.size() < 150000; ++i)
    text += "L " + std::to_string(i) + " " + std::to_string(i % 97) + "\n";
  text.resize(150000);
  for (const rlim_t limit :
       {rlim_t(0), rlim_t(1), rlim_t(4095), rlim_t(65535), rlim_t(65536),
        rlim_t(65537), rlim_t(131072), rlim_t(149999), rlim_t(150000)}) {
    put(name, "old bytes\n");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      signal(SIGXFSZ, SIG_DFL);
      struct rlimit l = {limit, limit};
      setrlimit(RLIMIT_FSIZE, &l);
      const Written w = write_whole_file(name, [&](std::ostream& os) {
        for (std::size_t at = 0; at < text.size(); at += 1000)
          os << text.substr(at, 1000);
      });
      struct sigaction now;
      sigaction(SIGXFSZ, nullptr, &now);
      const bool signal_back = now.sa_handler == SIG_DFL;
      const bool right = limit >= text.size()
                             ? w.result == Written::Result::kWhole
                             : w.result == Written::Result::kLeft &&
                                   w.reason == "File too large";
      _exit(right && signal_back ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "limit " << limit << ": status " << status;
    EXPECT_EQ(read_all(name), limit >= text.size() ? text : "old bytes\n")
        << "limit " << limit;
    EXPECT_EQ(f.names(), std::vector<std::string>{"cut.svg"}) << limit;
  }
}

TEST(OutputFile, AReplacedFileKeepsItsPermissionBits) {
  Folder f;
  for (unsigned bits : {0600u, 0640u, 0604u, 0751u, 0444u}) {
    const std::string name = f.path + "/p" + std::to_string(bits);
    put(name, "old");
    ASSERT_EQ(chmod(name.c_str(), bits), 0);
    const Written w =
        write_whole_file(name, [](std::ostream& os) { os << "new"; });
    // A file the user may not write is still replaced where the folder
    // allows it, as root; elsewhere its opening is refused.
    if (w.result == Written::Result::kWhole) {
      EXPECT_EQ(read_all(name), "new") << bits;
    }
    EXPECT_EQ(bits_of(name), bits) << std::oct << bits;
  }
  // A new file: 0666 less the umask.
  const mode_t old_mask = umask(027);
  const std::string fresh = f.path + "/fresh";
  EXPECT_EQ(write_whole_file(fresh, [](std::ostream& os) { os << "n"; }).result,
            Written::Result::kWhole);
  umask(old_mask);
  EXPECT_EQ(bits_of(fresh), 0640u);
}

TEST(OutputFile, ALinkIsWrittenThroughToItsFile) {
  Folder f;
  ASSERT_EQ(mkdir((f.path + "/in").c_str(), 0755), 0);
  put(f.path + "/in/real", "old");
  ASSERT_EQ(symlink("in/real", (f.path + "/near").c_str()), 0);
  ASSERT_EQ(symlink((f.path + "/near").c_str(), (f.path + "/far").c_str()), 0);
  const Written w =
      write_whole_file(f.path + "/far", [](std::ostream& os) { os << "new"; });
  EXPECT_EQ(w.result, Written::Result::kWhole);
  EXPECT_TRUE(w.existed);
  EXPECT_EQ(read_all(f.path + "/in/real"), "new");
  struct stat st;
  ASSERT_EQ(lstat((f.path + "/near").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(lstat((f.path + "/far").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // The temporary stood in the file's own folder and is gone from both.
  EXPECT_EQ(f.names().size(), 3u);
  EXPECT_EQ(names_in(f.path + "/in"), std::vector<std::string>{"real"});
  unlink((f.path + "/in/real").c_str());
}

TEST(CutShortWords, SayWhatIsLeftUnderTheName) {
  const struct {
    Written::Result result;
    bool existed;
    const char* words;
  } cases[] = {
      {Written::Result::kLeft, true,
       "No space left on device; the earlier h.ps is left as it was"},
      {Written::Result::kLeft, false, "No space left on device; no file is made"},
      {Written::Result::kCutShort, false,
       "No space left on device; what was written there is incomplete"},
  };
  for (const auto& c : cases) {
    Written w;
    w.result = c.result;
    w.existed = c.existed;
    w.name = "h.ps";
    w.reason = "No space left on device";
    EXPECT_EQ(cut_short_words(w), c.words);
  }
  Written w;
  w.name = "a/b.ps";
  w.reason = "Permission denied";
  EXPECT_EQ(not_opened_words(w), ": a/b.ps: Permission denied");
}

}  // namespace
