// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A file is replaced only by a whole new one: a write that fails at any
// byte (the size limit, a folder that takes no new file) leaves the good
// template that was there byte for byte and no temporary beside it, and
// says so in one line with the file's name and the system's reason. A link
// is written through, a device or a pipe in place (and gets no sheets file
// beside it), and a replaced file keeps its permission bits.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/readers.h"

namespace {

/// The good template: a 400.06 mm dish at f/D 0.5 (f = 200.03 mm, the rim
/// 200.03 mm from the axis and 200.03^2 / (4 x 200.03) = 50.0075 mm deep),
/// its vertex at (50, 260) mm on the page; it fits A4, so no sheets.
const std::vector<std::string> kGoodDish = {
    "dish", "--freq", "10000", "--diameter", "400.06", "--fd", "0.5",
    "--template"};

/// The design of the report: a 600 mm dish 75 mm deep, whose every form is
/// larger than 4 KiB.
const char kOtherDish[] =
    "dish --freq 10000 --diameter 600 --depth 75 --template";

/// Half the 1 point line (0.3528 mm) of every form.
constexpr double kHalfLine = 0.5 / kPointsPerMM;

/// The names in `dir`, sorted (dot files too: a temporary would be one).
std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

/// What the link `path` holds ("" when it is no link).
std::string link_target(const std::string& path) {
  char target[4096];
  const ssize_t n = readlink(path.c_str(), target, sizeof target);
  return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "";
}

/// `svg` without its text, rendered by librsvg at 10 pixels a millimetre
/// (the copy and the picture are removed again from `dir`).
Raster svg_lines_rendered(const std::string& svg, const std::string& dir) {
  std::string text = read_file(svg);
  const std::size_t from = text.find("<g id=\"text\"");
  const std::size_t to = text.find("</g>", from);
  if (from != std::string::npos && to != std::string::npos)
    text.erase(from, to + 4 - from);
  const std::string copy = dir + "/lines-only.svg";
  if (std::FILE* f = std::fopen(copy.c_str(), "w")) {
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  Raster png;
  if (rsvg_render(copy, dir + "/look.png", 254)) png = read_png(dir + "/look.png");
  unlink(copy.c_str());
  unlink((dir + "/look.png").c_str());
  return png;
}

/// Writes the good dish to `dir`/`name` with the command and checks it with
/// a real reader at true size: Ghostscript for PostScript, librsvg for SVG,
/// ezdxf for DXF.
void write_good_dish(const std::string& dir, const std::string& name) {
  std::vector<std::string> args = kGoodDish;
  args.push_back(name);
  const RunResult r = run_kovris_with(args, "", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string path = dir + "/" + name;
  const std::string form = name.substr(name.rfind('.'));
  if (form == ".ps") {
    const std::string lines = with_prologue(path, "nolabels", kLabelsLeftOut);
    const Rendering page = render_bbox(lines);
    unlink(lines.c_str());
    ASSERT_TRUE(page.ok) << page.messages;
    ASSERT_EQ(page.pages.size(), 1u);
    const DrawnBox& b = page.pages[0];
    EXPECT_NEAR(b.xmin + kHalfLine, 50, 0.2);
    EXPECT_NEAR(b.xmax - kHalfLine, 100.0075, 0.2);
    EXPECT_NEAR(b.ymax - kHalfLine, 260, 0.2);
    EXPECT_NEAR(b.ymin + kHalfLine, 260 - 200.03, 0.2);
  } else if (form == ".svg") {
    // The cut lines are red; the label, whose grey edges would count as
    // colour, is left out of the copy that is measured.
    const Raster png = svg_lines_rendered(path, dir);
    ASSERT_TRUE(png.ok());
    EXPECT_NEAR(png.height / 10.0, 279.4, 0.2);
    const InkBox b = ink_box(png, 10.0, Ink::kColour);
    ASSERT_TRUE(b.any);
    EXPECT_NEAR(b.xmin + kHalfLine, 50, 0.2);
    EXPECT_NEAR(b.xmax - kHalfLine, 100.0075, 0.2);
    EXPECT_NEAR(b.ymax - kHalfLine, 260, 0.2);
    EXPECT_NEAR(b.ymin + kHalfLine, 260 - 200.03, 0.2);
  } else {
    const DxfReading dxf = read_dxf(path);
    ASSERT_TRUE(dxf.ok) << dxf.text;
    const auto extent = dxf.all("extent");
    ASSERT_EQ(extent.size(), 1u) << dxf.text;
    const double xmin = std::stod(extent[0][1]), ymin = std::stod(extent[0][2]);
    const double xmax = std::stod(extent[0][3]), ymax = std::stod(extent[0][4]);
    EXPECT_NEAR(xmax - xmin, 50.0075, 0.2);
    EXPECT_NEAR(ymax - ymin, 200.03, 0.2);
  }
}

/// The shell line that runs the program in `dir` under a 4 KiB file size
/// limit, the limit's signal ignored or at its default action.
std::string limited(const std::string& dir, const std::string& command,
                    bool signal_ignored) {
  return "cd '" + dir + "' && bash -c '" +
         (signal_ignored ? "trap \"\" XFSZ; " : "") +
         "ulimit -f 4; \"$KOVRIS\" " + command + " >/dev/null 2>err'; echo $?";
}

TEST(WholeFile, TheSizeLimitLeavesTheOldTemplateByteForByte) {
  for (const char* name : {"d.svg", "d.ps", "d.dxf"}) {
    for (bool ignored : {true, false}) {
      const std::string what =
          std::string(name) + (ignored ? " signal ignored" : " signal default");
      TempDir tmp;
      write_good_dish(tmp.path, name);
      const std::string before = read_file(tmp.path + "/" + name);
      ASSERT_GT(before.size(), 0u);
      const ShellResult r = run_shell(
          limited(tmp.path, std::string(kOtherDish) + " " + name, ignored));
      EXPECT_EQ(r.out, "1\n") << what;
      const std::string err = read_file(tmp.path + "/err");
      unlink((tmp.path + "/err").c_str());
      EXPECT_EQ(err, std::string("kovris dish: The template file could not be "
                                 "written in full. ") +
                         name + ": File too large; the earlier " + name +
                         " is left as it was.\n")
          << what;
      EXPECT_EQ(read_file(tmp.path + "/" + name), before) << what;
      EXPECT_EQ(names_in(tmp.path), std::vector<std::string>{name}) << what;
    }
  }
}

TEST(WholeFile, TheSizeLimitOnANewNameMakesNoFile) {
  TempDir tmp;
  const ShellResult r =
      run_shell(limited(tmp.path, std::string(kOtherDish) + " new.svg", true));
  EXPECT_EQ(r.out, "1\n");
  EXPECT_EQ(read_file(tmp.path + "/err"),
            "kovris dish: The template file could not be written in full. "
            "new.svg: File too large; no file is made.\n");
  unlink((tmp.path + "/err").c_str());
  EXPECT_TRUE(names_in(tmp.path).empty()) << names_in(tmp.path)[0];
}

TEST(WholeFile, ASavedTextCutShortLeavesTheOldOne) {
  // Entry I's text is longer than the 4 KiB the limit lets through.
  TempDir tmp;
  const std::string old_text = "notes of the last build\n";
  {
    const RunResult keep = run_kovris(script('I', "y\ninfo.txt"), tmp.path);
    ASSERT_EQ(keep.status, 0);
    ASSERT_GT(read_file(tmp.path + "/info.txt").size(), 4096u);
  }
  const std::string before = read_file(tmp.path + "/info.txt");
  const std::string input = tmp.path + "/../in-" +
                            tmp.path.substr(tmp.path.rfind('/') + 1);
  {
    std::FILE* f = std::fopen(input.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(script('I', "y\ninfo.txt").c_str(), f);
    std::fclose(f);
  }
  const ShellResult r = run_shell(
      "cd '" + tmp.path + "' && bash -c 'ulimit -f 4; \"$KOVRIS\" < \"" + input +
      "\" >/dev/null 2>err'; echo $?");
  unlink(input.c_str());
  EXPECT_EQ(r.out, "0\n");
  const std::vector<std::string> err = split_lines(read_file(tmp.path + "/err"));
  unlink((tmp.path + "/err").c_str());
  ASSERT_EQ(err.size(), 1u);
  EXPECT_EQ(err[0],
            "The file info.txt could not be written in full: File too large; "
            "the earlier info.txt is left as it was.");
  EXPECT_EQ(read_file(tmp.path + "/info.txt"), before);
  EXPECT_EQ(names_in(tmp.path), std::vector<std::string>{"info.txt"});
}

TEST(WholeFile, AFullDeviceIsWrittenInPlaceAndReported) {
  // /dev/full as it is and through a link: the device stays a device, the
  // link a link, and the line names the name typed.
  TempDir tmp;
  ASSERT_EQ(symlink("/dev/full", (tmp.path + "/printer.svg").c_str()), 0);
  for (const std::string name : {"/dev/full", "printer.svg"}) {
    std::vector<std::string> args = kGoodDish;
    args.push_back(name);
    const RunResult r = run_kovris_with(args, "", tmp.path);
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.err, "kovris dish: The template file could not be written in "
                     "full. " +
                         name +
                         ": No space left on device; what was written there "
                         "is incomplete.\n");
  }
  struct stat st;
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  ASSERT_EQ(lstat((tmp.path + "/printer.svg").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(names_in(tmp.path), std::vector<std::string>{"printer.svg"});
}

TEST(WholeFile, AFolderThatTakesNoNewFileLeavesTheOldOne) {
  // The old template may be written in place, but its folder takes no new
  // file: the program refuses rather than empty the old one. Root writes
  // anywhere, so as root the program runs as nobody (setpriv).
  TempDir tmp;
  write_good_dish(tmp.path, "d.svg");
  const std::string before = read_file(tmp.path + "/d.svg");
  ASSERT_EQ(chmod((tmp.path + "/d.svg").c_str(), 0666), 0);
  ASSERT_EQ(chmod(tmp.path.c_str(), 0555), 0);
  std::string as_user;
  if (geteuid() == 0) {
    if (run_shell("command -v setpriv").status != 0)
      GTEST_SKIP() << "no setpriv to run the program as another user";
    as_user = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  // The parents of the folder must let nobody through to it.
  const std::string parent = tmp.path.substr(0, tmp.path.rfind('/'));
  struct stat parent_st;
  ASSERT_EQ(stat(parent.c_str(), &parent_st), 0);
  chmod(parent.c_str(), parent_st.st_mode | 0055);
  const ShellResult r = run_shell(
      "cd '" + tmp.path + "' && " + as_user + "\"$KOVRIS\" " + kOtherDish +
      " d.svg 2>&1 >/dev/null; echo $?");
  chmod(parent.c_str(), parent_st.st_mode & 07777);
  chmod(tmp.path.c_str(), 0700);
  EXPECT_EQ(r.out,
            "kovris dish: Cannot open output file for output: d.svg: "
            "Permission denied\n1\n");
  EXPECT_EQ(read_file(tmp.path + "/d.svg"), before);
  EXPECT_EQ(names_in(tmp.path), std::vector<std::string>{"d.svg"});
}

TEST(WholeFile, AReadOnlyFileSystemLeavesTheOldOne) {
  // The good template on a file system mounted read-only (in a mount
  // namespace of the test's own), where not even root writes.
  TempDir tmp;
  write_good_dish(tmp.path, "d.svg");
  ASSERT_EQ(mkdir((tmp.path + "/ro").c_str(), 0755), 0);
  const std::string inner =
      "mount -t tmpfs -o size=1m tmpfs \"$1/ro\" || exit 97; "
      "cp \"$1/d.svg\" \"$1/ro/d.svg\" && mount -o remount,ro \"$1/ro\" || "
      "exit 97; cd \"$1/ro\" && \"$KOVRIS\" " +
      std::string(kOtherDish) +
      " d.svg 2>\"$1/err\" >/dev/null; echo $? > \"$1/status\"; "
      "cmp -s d.svg \"$1/d.svg\" && echo same > \"$1/same\"; "
      "ls -A > \"$1/left\"";
  const ShellResult sh =
      run_shell("unshare -rm sh -c '" + inner + "' sh '" + tmp.path + "' 2>&1");
  if (sh.status != 0 || !file_exists(tmp.path + "/status"))
    GTEST_SKIP() << "no file system can be mounted here: " << sh.out;
  EXPECT_EQ(read_file(tmp.path + "/status"), "1\n");
  EXPECT_EQ(read_file(tmp.path + "/err"),
            "kovris dish: Cannot open output file for output: d.svg: "
            "Read-only file system\n");
  EXPECT_EQ(read_file(tmp.path + "/same"), "same\n");
  EXPECT_EQ(read_file(tmp.path + "/left"), "d.svg\n");
}

TEST(WholeFile, ANameWhoseFolderIsAFileIsRefusedWithTheReason) {
  TempDir tmp;
  write_good_dish(tmp.path, "plain.ps");
  const std::string before = read_file(tmp.path + "/plain.ps");
  std::vector<std::string> args = kGoodDish;
  args.push_back("plain.ps/d.svg");
  const RunResult r = run_kovris_with(args, "", tmp.path);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "kovris dish: Cannot open output file for output: plain.ps/d.svg: "
            "Not a directory\n");
  EXPECT_EQ(read_file(tmp.path + "/plain.ps"), before);
}

TEST(WholeFile, ALinkIsWrittenThroughAndStays) {
  // A relative link into another folder, and a link to that link: each
  // replaces the file at the end of the chain, in that file's folder.
  TempDir tmp;
  ASSERT_EQ(mkdir((tmp.path + "/parts").c_str(), 0755), 0);
  ASSERT_EQ(symlink("parts/horn.svg", (tmp.path + "/link.svg").c_str()), 0);
  ASSERT_EQ(symlink("link.svg", (tmp.path + "/again.svg").c_str()), 0);
  // Through a link whose file is not there yet: the file is made.
  write_good_dish(tmp.path, "link.svg");
  EXPECT_EQ(names_in(tmp.path + "/parts"), std::vector<std::string>{"horn.svg"});
  const std::string first = read_file(tmp.path + "/parts/horn.svg");
  ASSERT_EQ(chmod((tmp.path + "/parts/horn.svg").c_str(), 0640), 0);
  // The failed write through both links leaves it.
  for (const char* name : {"link.svg", "again.svg"}) {
    const ShellResult r = run_shell(
        limited(tmp.path, std::string(kOtherDish) + " " + name, true));
    EXPECT_EQ(r.out, "1\n") << name;
    unlink((tmp.path + "/err").c_str());
    EXPECT_EQ(read_file(tmp.path + "/parts/horn.svg"), first) << name;
  }
  // A write that succeeds: the file is new, the links are the same links.
  const RunResult r = run_kovris_with(
      {"dish", "--freq", "10000", "--diameter", "300", "--fd", "0.4",
       "--template", "again.svg"},
      "", tmp.path);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string second = read_file(tmp.path + "/parts/horn.svg");
  EXPECT_NE(second, first);
  EXPECT_NE(second.find("300"), std::string::npos);
  EXPECT_EQ(link_target(tmp.path + "/link.svg"), "parts/horn.svg");
  EXPECT_EQ(link_target(tmp.path + "/again.svg"), "link.svg");
  struct stat st;
  ASSERT_EQ(stat((tmp.path + "/parts/horn.svg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(names_in(tmp.path),
            (std::vector<std::string>{"again.svg", "link.svg", "parts"}));
  EXPECT_EQ(names_in(tmp.path + "/parts"), std::vector<std::string>{"horn.svg"});
  // The new file, at true size.
  const Raster png = svg_lines_rendered(tmp.path + "/again.svg", tmp.path);
  const InkBox b = ink_box(png, 10.0, Ink::kColour);
  ASSERT_TRUE(b.any);
  // 300 mm at f/D 0.4: f = 120 mm, 150^2 / 480 = 46.875 mm deep.
  EXPECT_NEAR(b.xmax - b.xmin - 2 * kHalfLine, 46.875, 0.2);
  EXPECT_NEAR(b.ymax - b.ymin - 2 * kHalfLine, 150, 0.2);
}

TEST(WholeFile, AReplacedFileKeepsItsBitsAndANewOneTakesTheUmask) {
  TempDir tmp;
  write_good_dish(tmp.path, "kept.ps");
  const struct {
    const char* name;
    unsigned old_bits;  ///< 0: no file there before
    const char* umask;
    unsigned want;
  } cases[] = {
      {"kept.ps", 0640, "022", 0640},
      {"kept.ps", 0604, "077", 0604},
      {"kept.ps", 0755, "022", 0755},
      {"new1.ps", 0, "022", 0644},
      {"new2.ps", 0, "027", 0640},
      {"new3.ps", 0, "000", 0666},
  };
  for (const auto& c : cases) {
    const std::string path = tmp.path + "/" + c.name;
    if (c.old_bits) {
      ASSERT_EQ(chmod(path.c_str(), c.old_bits), 0);
    }
    const ShellResult r = run_shell("cd '" + tmp.path + "' && umask " + c.umask +
                                    " && \"$KOVRIS\" " + kOtherDish + " " +
                                    c.name + " >/dev/null 2>&1; echo $?");
    EXPECT_EQ(r.out, "0\n") << c.name;
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0) << c.name;
    EXPECT_EQ(st.st_mode & 07777, c.want) << c.name << " umask " << c.umask;
  }
  // The replaced file is the new design, read whole by Ghostscript; it runs
  // off A4, so its sheets are beside it and nothing else.
  const std::string lines =
      with_prologue(tmp.path + "/kept.ps", "nolabels", kLabelsLeftOut);
  const Rendering page = render_bbox(lines);
  unlink(lines.c_str());
  ASSERT_TRUE(page.ok) << page.messages;
  ASSERT_EQ(page.pages.size(), 1u);
  // 600 mm, 75 mm deep: the rim 300 mm below the vertex at (50, 260) mm.
  EXPECT_NEAR(page.pages[0].xmin + kHalfLine, 50, 0.2);
  EXPECT_NEAR(page.pages[0].xmax - kHalfLine, 50 + 75, 0.2);
  EXPECT_NEAR(page.pages[0].ymax - kHalfLine, 260, 0.2);
  EXPECT_NEAR(page.pages[0].ymin + kHalfLine, 260 - 300, 0.2);
  EXPECT_EQ(names_in(tmp.path),
            (std::vector<std::string>{"kept-sheets.ps", "kept.ps", "new1-sheets.ps",
                                      "new1.ps", "new2-sheets.ps", "new2.ps",
                                      "new3-sheets.ps", "new3.ps"}));
}

TEST(WholeFile, ATemplateOnAPipeGetsNoSheetsFile) {
  // A horn whose two pages run off A4: written to a file it gets its
  // sheets; to the standard output (a pipe) or a FIFO, the same bytes and
  // no sheets, and the warning says why.
  TempDir tmp;
  const std::string horn = "horn --freq 10000 --guide WR90 --gain 22 --template";
  ASSERT_EQ(run_shell("cd '" + tmp.path + "' && \"$KOVRIS\" " + horn +
                      " h.ps >/dev/null 2>&1; echo $?")
                .out,
            "0\n");
  ASSERT_TRUE(file_exists(tmp.path + "/h-sheets.ps"));
  const Rendering file = render_bbox(tmp.path + "/h.ps");
  ASSERT_TRUE(file.ok) << file.messages;
  ASSERT_EQ(file.pages.size(), 2u);
  // Both pages run 18.1 mm below the sheet (the warning's figure).
  EXPECT_NEAR(file.pages[0].ymin, -18.1, 0.2);
  ASSERT_EQ(mkfifo((tmp.path + "/fifo").c_str(), 0644), 0);
  const struct {
    const char* name;
    const char* shell;  ///< after the command
  } cases[] = {
      {"/dev/stdout", " /dev/stdout 2>err | cat > piped.ps; }"},
      {"fifo", " fifo 2>err >/dev/null & cat fifo > piped.ps; wait; }"},
  };
  for (const auto& c : cases) {
    const ShellResult r = run_shell("cd '" + tmp.path + "' && { \"$KOVRIS\" " +
                                    horn + c.shell + "; echo done");
    EXPECT_EQ(r.out, "done\n") << c.name;
    // The template, then (on the standard output) the horn's results.
    const std::string template_text = read_file(tmp.path + "/h.ps");
    EXPECT_EQ(read_file(tmp.path + "/piped.ps").substr(0, template_text.size()),
              template_text)
        << c.name;
    const std::vector<std::string> err =
        split_lines(read_file(tmp.path + "/err"));
    ASSERT_EQ(err.size(), 1u) << c.name;
    EXPECT_NE(err[0].find("page 1 by 18.1 mm at the bottom"), std::string::npos);
    EXPECT_NE(err[0].find(std::string(". The sheets were not written: ") +
                          c.name +
                          " is written in place (a device, a pipe or an open "
                          "descriptor), with no folder beside it for them; "
                          "write the template to a file to get them."),
              std::string::npos)
        << err[0];
    EXPECT_FALSE(file_exists(std::string(c.name) + "-sheets")) << c.name;
    EXPECT_FALSE(file_exists(tmp.path + "/" + c.name + "-sheets")) << c.name;
  }
  EXPECT_EQ(names_in(tmp.path),
            (std::vector<std::string>{"err", "fifo", "h-sheets.ps", "h.ps",
                                      "piped.ps"}));
}

TEST(WholeFile, ANameNearTheSystemsLongestIsStillReplaced) {
  // The temporary's name is cut to fit beside a name of 255 bytes.
  TempDir tmp;
  const std::string name = std::string(251, 'h') + ".svg";
  write_good_dish(tmp.path, name);
  const std::string before = read_file(tmp.path + "/" + name);
  const ShellResult r = run_shell("cd '" + tmp.path + "' && \"$KOVRIS\" " +
                                  kOtherDish + " " + name +
                                  " >/dev/null 2>&1; echo $?");
  EXPECT_EQ(r.out, "0\n");
  const std::string after = read_file(tmp.path + "/" + name);
  EXPECT_NE(after, before);
  EXPECT_NE(after.find("600"), std::string::npos);
  EXPECT_EQ(names_in(tmp.path), std::vector<std::string>{name});
}

}  // namespace
