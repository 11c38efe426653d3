// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "radiation/template_design.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <utility>
#include <vector>

#include "console/units.h"

namespace {

// Recovers a horn's design from the comment lines of a template. read_template_design reads its
// whole stream, lets template_comment_text turn a PDF, SVG or DXF into PostScript-style comment
// lines, and matches those lines, up to the first "gsave", against fixed wordings.
// read_w2imu_template scans in the same way, but straight from its stream, so it needs text that
// is already in that form. The matchers share a position that moves past each number and unit as
// it is recognised. A design comes back only when the generator line, a title and the needed
// dimensions were all found; otherwise `why` is set.
bool starts_with(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

/// Reads a plain decimal number (as a template writes it) at `pos`;
/// advances `pos` past it.
bool read_number(const std::string& s, std::size_t& pos, double& value) {
  std::size_t end = pos;
  if (end < s.size() && (s[end] == '-' || s[end] == '+')) ++end;
  const std::size_t digits = end;
  // Digits, a point and an exponent, as the %g format writes them.
  auto part_of_number = [&](std::size_t i) {
    const char ch = s[i];
    if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == 'e' ||
        ch == 'E')
      return true;
    // A sign inside the number counts only right after the exponent letter: 1e-05 is taken whole,
    // while 5-3 stops after the 5. Looking back at i - 1 stays in range, because a sign at `pos`
    // itself was consumed above.
    return (ch == '-' || ch == '+') && (s[i - 1] == 'e' || s[i - 1] == 'E');
  };
  while (end < s.size() && part_of_number(end)) ++end;
  if (end == digits) return false;
  const std::string text = s.substr(pos, end - pos);
  char* stop = nullptr;
  value = std::strtod(text.c_str(), &stop);
  // The scan above is loose, so strtod must use up the whole text: 1.2.3 is refused, and so is
  // 1e999, which overflows to infinity. `pos` moves only on success, but `value` may already be
  // overwritten.
  if (stop != text.c_str() + text.size() || !std::isfinite(value)) return false;
  pos = end;
  return true;
}

/// A length and its unit name at `pos`: " mm.  " or " inches " after the
/// number; returns millimetres.
bool read_length(const std::string& s, std::size_t& pos, double& mm) {
  double v;
  if (!read_number(s, pos, v)) return false;
  // The six characters take in one blank after "mm."; the waveguide line depends on how many
  // blanks that leaves.
  if (s.compare(pos, 6, "  mm. ") == 0) {
    mm = v;
    pos += 6;
  } else if (s.compare(pos, 8, "  inches") == 0) {
    mm = v * kMmPerInch;
    pos += 8;
  } else {
    return false;
  }
  return true;
}

// Also true when `pos` is the end of the line, since nothing is left to find.
bool only_blanks_from(const std::string& s, std::size_t pos) {
  return s.find_first_not_of(' ', pos) == std::string::npos;
}

/// "prefix" length unit, then nothing but blanks.
bool length_line(const std::string& s, const std::string& prefix, double& mm) {
  if (!starts_with(s, prefix)) return false;
  std::size_t pos = prefix.size();
  return read_length(s, pos, mm) && only_blanks_from(s, pos);
}

/// "% Template for ... horn for F MHz", the frequency F.
bool title_line(const std::string& s, const std::string& kind, double& mhz) {
  if (!starts_with(s, "% Template for ")) return false;
  // Searching for the kind skips what stands before it, such as "15 dBi ".
  const std::string mid = kind + " horn for ";
  const std::size_t at = s.find(mid);
  if (at == std::string::npos) return false;
  std::size_t pos = at + mid.size();
  if (!read_number(s, pos, mhz)) return false;
  // The tail must match whole. On a mismatch `mhz` has already been set, so a caller may use it
  // only after a true result.
  const std::string rest = s.substr(pos);
  return rest == " MHz" || rest == " MHz (gain not estimable)";
}

/// `s` with the five XML entities and numeric character references of
/// ASCII characters turned back into their characters.
std::string xml_unescaped(const std::string& s) {
  static const std::pair<const char*, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'},
      {"&apos;", '\''}};
  std::string out;
  // One pass over the input, never over the output, so "&amp;lt;" becomes "&lt;" and not "<".
  for (std::size_t i = 0; i < s.size();) {
    bool done = false;
    if (s[i] == '&') {
      for (const auto& [name, ch] : kEntities) {
        const std::size_t n = std::strlen(name);
        if (s.compare(i, n, name) == 0) {
          out += ch;
          i += n;
          done = true;
          break;
        }
      }
    }
    if (!done) out += s[i++];
  }
  return out;
}

/// The lines of `text`, a carriage return before a line end dropped.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

std::string as_postscript_comments(const std::vector<std::string>& lines) {
  // The readers stop at once unless the first line starts with "%!", so the extracted comments
  // need this line in front.
  std::string text = "%!\n";
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

}  // namespace

std::string template_comment_text(const std::string& file) {
  if (starts_with(file, "%!")) return file;
  if (starts_with(file, "%PDF-")) {
    // The comment lines right after the header, up to the first object.
    std::vector<std::string> comments;
    const std::vector<std::string> lines = lines_of(file);
    // Starts at 1 to pass over the "%PDF-" header itself.
    for (std::size_t i = 1; i < lines.size() && starts_with(lines[i], "%"); ++i)
      comments.push_back(lines[i]);
    return as_postscript_comments(comments);
  }
  const std::size_t svg = file.find("<svg");
  if (svg != std::string::npos && file.compare(0, 5, "<?xml") == 0) {
    const std::size_t open = file.find("<desc>", svg);
    const std::size_t close = file.find("</desc>", svg);
    // Without a complete <desc> the text is empty, and read_template_design then refuses it for
    // lack of the generator line.
    if (open == std::string::npos || close == std::string::npos || close < open)
      return "";
    // 6 is the length of "<desc>": with `open` at 100 and `close` at 150, the 44 characters from
    // 106 on are taken.
    return as_postscript_comments(
        lines_of(xml_unescaped(file.substr(open + 6, close - open - 6))));
  }
  // DXF: pairs of a group code and a value; the comments (999) open it.
  const std::vector<std::string> lines = lines_of(file);
  std::vector<std::string> comments;
  std::size_t i = 0;
  // Group codes may be padded on the left, so "  0" and "0" compare equal; a blank line gives an
  // empty code.
  auto code_of = [](const std::string& l) {
    const std::size_t a = l.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : l.substr(a);
  };
  for (; i + 1 < lines.size() && code_of(lines[i]) == "999"; i += 2)
    comments.push_back(lines[i + 1]);
  // The first pair after the comments must open a section; this is what tells a DXF from unrelated
  // text, which is returned unchanged below.
  if (i + 1 < lines.size() && code_of(lines[i]) == "0" &&
      lines[i + 1] == "SECTION")
    return as_postscript_comments(comments);
  return file;
}

std::string open_template(const std::string& name, std::ifstream& in) {
  // With an error code is_directory does not throw; a missing file gives false and goes on to the
  // open, which supplies the reason.
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec))
    return "cannot read '" + name + "': it is a folder";
  // Cleared first so that an error left by an earlier call is not reported as this one's.
  errno = 0;
  in.open(name, std::ios::binary);
  if (in) return "";
  // Saved before the message is built, as later library calls may change errno.
  const int e = errno;
  return "cannot read '" + name + "': " +
         (e != 0 ? std::string(std::strerror(e)) : std::string("it could not be opened"));
}

std::optional<HornDesign> read_template_design(std::istream& raw,
                                               std::string& why) {
  // Any form the program writes carries the PostScript template's comments.
  std::string whole;
  char buf[65536];
  // The last, short read sets the fail state but still delivers bytes, hence the gcount test:
  // 70000 bytes arrive as 65536, then 4464, then 0, which ends the loop.
  while (raw.read(buf, sizeof buf) || raw.gcount() > 0)
    whole.append(buf, static_cast<std::size_t>(raw.gcount()));
  if (raw.bad()) {
    why = "it could not be read";
    return std::nullopt;
  }
  std::istringstream in(template_comment_text(whole));
  std::string line;
  bool generated = false, pyramidal_title = false, conical_title = false;
  bool have_l = false, have_ah = false, have_ae = false, have_wg = false;
  bool have_cd = false, have_cg = false, have_cl = false;
  double freq = 0, pyr_freq = 0, con_freq = 0;
  HornDesign pyr, con;
  pyr.kind = HornKind::pyramidal;
  con.kind = HornKind::conical;
  bool first = true;
  while (std::getline(in, line)) {
    if (first) {
      first = false;
      // Leaves every flag false, so the call ends with the message about the missing generator
      // line.
      if (!starts_with(line, "%!")) break;
    }
    if (line == "gsave") break;
    if (!starts_with(line, "%")) continue;
    if (starts_with(line, "% generated by KOVRIS")) generated = true;
    // `freq` is scratch, since title_line may set it and still fail; it is copied only after a
    // match.
    if (title_line(line, "pyramidal", freq)) {
      pyramidal_title = true;
      pyr_freq = freq;
    }
    // "... 19 dBi conical horn for ..." and "... for conical horn for ...".
    if (title_line(line, "conical", freq)) {
      conical_title = true;
      con_freq = freq;
    }
    // |= evaluates its right side even when the flag is already true, so if a line occurs twice
    // the later value wins.
    have_l |= length_line(line, "%   Axial length of horn is ", pyr.axial_length);
    have_ah |= length_line(line, "%   H-plane aperture of horn is ", pyr.aperture_h);
    have_ae |= length_line(line, "%   E-plane aperture of horn is ", pyr.aperture_e);
    if (starts_with(line, "% Waveguide size is ")) {
      // 20 is the length of the prefix. In "% Waveguide size is 22.86  mm.   x 10.16  mm.  " the
      // first length ends at 31, where "  x " must follow, and the second number starts at 35.
      std::size_t pos = 20;
      double a, b;
      if (read_length(line, pos, a) && line.compare(pos, 4, "  x ") == 0) {
        pos += 4;
        if (read_length(line, pos, b) && only_blanks_from(line, pos)) {
          // Both sides are stored together, only after the whole line has matched, so a broken
          // line never leaves half a waveguide.
          have_wg = true;
          pyr.guide_h = a;
          pyr.guide_e = b;
        }
      }
    }
    have_cg |= length_line(line, "% Circular waveguide diameter = ", con.guide_h);
    have_cd |= length_line(line, "% Conical horn aperture diameter = ", con.aperture_h);
    have_cl |= length_line(line, "% Axial length = ", con.axial_length);
  }
  if (in.bad()) {
    why = "it could not be read";
    return std::nullopt;
  }
  if (!generated) {
    why = "it is not a template this program wrote (no \"% generated by\" "
          "line in its comments)";
    return std::nullopt;
  }
  if (pyramidal_title && have_l && have_ah && have_ae && have_wg) {
    pyr.freq_mhz = pyr_freq;
    return pyr;
  }
  if (conical_title && have_cg && have_cd && have_cl) {
    // Entry W writes its flare with the cone's lines and a length of 0.
    if (con.axial_length == 0) {
      why = "its axial length is 0, as in the flare template of the dual-mode "
            "feedhorn of entry W, whose pattern is not the single-mode cone's "
            "this command computes";
      return std::nullopt;
    }
    con.freq_mhz = con_freq;
    return con;
  }
  why = "it is not the template of a pyramidal or conical horn (its comments "
        "lack the frequency, waveguide, aperture or axial length)";
  return std::nullopt;
}

std::optional<W2imuTemplate> read_w2imu_template(std::istream& in, std::string& why) {
  std::string line;
  bool generated = false, w2imu_title = false, conical_title = false;
  bool have_g = false, have_d = false, have_l = false;
  double freq = 0, length = -1;
  W2imuTemplate w;
  bool first = true;
  while (std::getline(in, line)) {
    if (first) {
      first = false;
      if (!starts_with(line, "%!")) break;
    }
    if (line == "gsave") break;
    if (!starts_with(line, "%")) continue;
    if (starts_with(line, "% generated by KOVRIS")) generated = true;
    const std::string title = "% Template for W2IMU feedhorn flare section for ";
    if (starts_with(line, title)) {
      std::size_t pos = title.size();
      if (read_number(line, pos, freq) && line.substr(pos) == " MHz") {
        w2imu_title = true;
        w.freq_mhz = freq;
      }
    }
    // Once the W2IMU title has been seen, a cone title can no longer replace its frequency.
    if (!w2imu_title && title_line(line, "conical", freq)) {
      conical_title = true;
      w.freq_mhz = freq;
    }
    have_g |= length_line(line, "% Circular waveguide diameter = ", w.guide);
    have_d |= length_line(line, "% Conical horn aperture diameter = ", w.aperture);
    have_l |= length_line(line, "% Axial length = ", length);
  }
  if (in.bad()) {
    why = "it could not be read";
    return std::nullopt;
  }
  // The cone's title needs the zero length to count as this flare: "% Axial length = 0  mm.   " is
  // accepted, 150 is not. With the W2IMU title the length line is not consulted.
  if (generated && have_g && have_d &&
      (w2imu_title || (conical_title && have_l && length == 0)))
    return w;
  why = "it is not the flare template of the dual-mode feedhorn of entry W";
  return std::nullopt;
}
