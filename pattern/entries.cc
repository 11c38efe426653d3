// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/entries.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/number_text.h"
#include "console/options.h"
#include "drawing/measure.h"
#include "pattern/design_options.h"
#include "pattern/far_field.h"
#include "pattern/horn_design.h"
#include "pattern/pattern_plot.h"
#include "pattern/pattern_report.h"
#include "antenna/standard_waveguide.h"
#include "pattern/template_design.h"

namespace {

// The defaults and limits quoted here are set apart from this text, in PatternRequest and in the
// checks of run_pattern, so a change to one has to be made in the other.
constexpr const char kPatternUsage[] =
    "Usage: kovris pattern [OPTIONS] TEMPLATE\n"
    "       kovris pattern [OPTIONS] --freq MHZ --guide H_WG,E_WG\n"
    "                      --horn H_APERTURE,E_APERTURE,AXIAL_LENGTH\n"
    "       kovris pattern [OPTIONS] --freq MHZ --guide DIAMETER\n"
    "                      --cone APERTURE_DIAMETER,AXIAL_LENGTH\n"
    "\n"
    "Prints the E- and H-plane far-field patterns of a horn as a table: one "
    "line\n"
    "per angle (degrees, then the E- and H-plane level in dB relative to "
    "boresight),\n"
    "comment lines beginning with #, then the -3 and -10 dB beamwidths.\n"
    "\n"
    "TEMPLATE is a template this program wrote for a rectangular horn "
    "(entries H,\n"
    "E, F) or a conical horn (C, G), in any of its forms: PostScript, PDF, "
    "SVG, DXF,\n"
    "or the tiled sheets file of a PostScript or PDF template (h.ps, h.pdf, "
    "h.svg,\n"
    "h.dxf, h-sheets.ps); the design is read from its comment lines. "
    "Otherwise the\n"
    "design is given by:\n"
    "  --freq MHZ          the frequency\n"
    "  --guide H_WG,E_WG   the rectangular waveguide's inside sides, or a "
    "standard\n"
    "                      guide by name (WR90, WR-90, wr-90; WR-10 to "
    "WR-2300)\n"
    "  --guide DIAMETER    the circular waveguide's inside diameter (with "
    "--cone)\n"
    "  --horn H_APERTURE,E_APERTURE,AXIAL_LENGTH   a pyramidal horn\n"
    "  --cone APERTURE_DIAMETER,AXIAL_LENGTH       a conical horn\n"
    "  --inches            lengths given are inches (default millimetres), "
    "also\n"
    "                      those of --dish and --focus-offset with a "
    "TEMPLATE\n"
    "Options:\n"
    "  --fd F/D            the prime-focus dish the horn feeds: rim angle, "
    "levels\n"
    "                      and edge taper at the rim, the efficiency and its "
    "factors\n"
    "                      with the mean phase centre at the focus\n"
    "  --rim-angle DEG     instead of --fd: the half-angle the dish's rim "
    "subtends\n"
    "                      at the focus about the feed's axis (an offset "
    "dish), 0.25\n"
    "                      to 160\n"
    "  --focus-offset LEN  with --fd or --rim-angle: the point LEN behind the "
    "mouth\n"
    "                      (negative: in front of it) at the focus, instead of "
    "the\n"
    "                      mean phase centre\n"
    "  --dish DIAMETER     with --fd or --rim-angle: the dish's gain and its "
    "-3 dB\n"
    "                      beamwidth\n"
    "  --step DEG          angle step of the table (default 1, at least "
    "0.01)\n"
    "  --to DEG            last angle of the table (default 90, at most "
    "180)\n"
    "  --plot FILE         also draw both patterns, as PostScript, PDF or "
    "SVG by\n"
    "                      FILE's ending (.ps or .eps, .pdf, .svg)\n"
    "  --help              this text\n"
    "Usage errors give one line on the standard error and status 2.\n";

/// A usage error: its one line.
struct Usage {
  // Functions return it as an optional that is empty on success; run_pattern prints the message
  // and ends with status 2.
  std::string message;
};

// What the user typed, before any conversion: lengths are in inches when inches is set, angles in
// degrees. An empty optional means the option was not given, which the checks in run_pattern tell
// apart from a given zero; step and to carry their defaults instead.
struct PatternRequest {
  std::optional<std::string> template_name;
  std::optional<double> freq;
  std::optional<std::string> guide, horn, cone;
  bool inches = false;
  std::optional<double> fd, rim_angle, focus_offset, dish;
  double step = 1, to = 90;
  std::optional<std::string> plot;
  bool help = false;
};

/// The command's options, read by the one option reader of every command:
/// each given once at most, numbers in plain decimals.
const std::vector<OptionSpec> kPatternOptions = {
    {"freq", "MHZ"},          {"guide", "H_WG,E_WG"},
    {"horn", "H_APERTURE,E_APERTURE,AXIAL_LENGTH"},
    {"cone", "APERTURE_DIAMETER,AXIAL_LENGTH"},
    {"inches", nullptr},      {"fd", "F/D"},
    {"rim-angle", "DEG"},     {"focus-offset", "LEN"},
    {"dish", "DIAMETER"},     {"step", "DEG"},
    {"to", "DEG"},            {"plot", "FILE"},
    {"help", nullptr}};

// This reads the form of the options only; ranges and forbidden combinations are left to
// run_pattern. Reading starts at argument 2, after the program and command names. On an error r
// may be partly filled.
std::optional<Usage> parse_request(int argc, const char* const* argv,
                                   PatternRequest& r) {
  Options o;
  if (auto bad = read_options(argc, argv, 2, kPatternOptions, o)) return Usage{*bad};
  const auto& operands = o.operands();
  if (operands.size() > 1)
    return Usage{"one TEMPLATE only, not also '" + operands[1] + "'"};
  if (!operands.empty()) r.template_name = operands[0];
  r.inches = o.has("inches");
  // An option not given leaves its target empty and is no error; a text that is not a number is
  // refused with the text quoted.
  auto number = [&](const char* name, std::optional<double>& into) -> std::optional<Usage> {
    const std::string* text = o.value(name);
    if (!text) return std::nullopt;
    into = parse_decimal(*text);
    if (!into) return Usage{std::string("--") + name + " needs a number, not '" + *text + "'"};
    return std::nullopt;
  };
  // The request keeps these two as plain numbers with defaults, so they are read into optionals
  // first and copied over only when given.
  std::optional<double> step, to;
  // The first pair spells out the type for the whole list, and the others are converted to it.
  // With several bad numbers, the one reported is the first in this order, not the first on the
  // command line.
  for (auto [name, into] : {std::pair<const char*, std::optional<double>*>{"freq", &r.freq},
                            {"fd", &r.fd},
                            {"rim-angle", &r.rim_angle},
                            {"focus-offset", &r.focus_offset},
                            {"dish", &r.dish},
                            {"step", &step},
                            {"to", &to}})
    if (auto bad = number(name, *into)) return bad;
  if (step) r.step = *step;
  if (to) r.to = *to;
  auto text = [&](const char* name, std::optional<std::string>& into) {
    if (const std::string* v = o.value(name)) into = *v;
  };
  text("guide", r.guide);
  text("horn", r.horn);
  text("cone", r.cone);
  text("plot", r.plot);
  return std::nullopt;
}

// This overload differs from the one in pattern/design_options.h by its first parameter; it passes
// the design options on and wraps the message as a Usage.
std::optional<Usage> design_from_options(const PatternRequest& r,
                                         HornDesign& d) {
  // The members are filled by position, in the order DesignOptions declares them. Guide, horn and
  // cone share one type, so a swap would compile unnoticed.
  const DesignOptions o{r.freq, r.guide, r.horn, r.cone, r.inches};
  if (auto bad = design_from_options(o, d)) return Usage{*bad};
  return std::nullopt;
}

/// Whether the names `a` and `b` are one file: the same name, or two names
/// (a link, "./h.ps") of one existing file.
bool same_file(const std::string& a, const std::string& b) {
  // Equal names count as one file even when nothing of that name exists. Otherwise the error code
  // keeps equivalent from throwing, and a plot file still to be created, which gives an error,
  // counts as a different file.
  if (a == b) return true;
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// It returns the status 2 itself, so a caller can report and leave in one return statement; status
// 1 is kept for output that could not be written.
int usage_error(std::ostream& err, const std::string& command,
                const std::string& message) {
  err << command << ": " << message << "\n";
  err.flush();
  return 2;
}

}  // namespace

// The order matters: options, ranges, the plot's name and the design are all checked before the
// far field is computed, so a usage error leaves the standard output empty. The table is then
// written first and the plot after it. The status is 0 on success, 1 when an output fails and 2
// for a usage error.
int run_pattern(int argc, const char* const* argv, std::ostream& out,
                std::ostream& err) {
  const std::string me = "kovris pattern";
  PatternRequest r;
  // --help among the options wins over whatever else they hold.
  r.help = asks_for_help(argc, argv, 2);
  std::optional<Usage> bad_request;
  // Parsing is skipped for --help, so a malformed option beside it does not hide the help text.
  if (!r.help) bad_request = parse_request(argc, argv, r);
  if (bad_request) return usage_error(err, me, bad_request->message);
  if (r.help) {
    out << kPatternUsage;
    out.flush();
    return out ? 0 : 1;
  }
  // The range checks here are written as the negation of the accepted range, so that a NaN, for
  // which every comparison is false, is refused too.
  if (!(r.step >= 0.01))
    return usage_error(err, me, "--step must be at least 0.01 degree");
  if (!(r.to >= 0 && r.to <= 180))
    return usage_error(err, me, "--to must be from 0 to 180 degrees");
  if (r.fd && !(*r.fd >= 0.05 && *r.fd <= 100))
    return usage_error(err, me, "--fd must be from 0.05 to 100");
  if (r.fd && r.rim_angle)
    return usage_error(err, me, "--fd and --rim-angle name two dishes; give one");
  if (r.rim_angle && !(*r.rim_angle >= 0.25 && *r.rim_angle <= 160))
    return usage_error(err, me, "--rim-angle must be from 0.25 to 160 degrees");
  // Both options describe a dish whose rim must be known. When both are given without one, the
  // message names --dish.
  if ((r.dish || r.focus_offset) && !r.fd && !r.rim_angle)
    return usage_error(err, me, std::string(r.dish ? "--dish" : "--focus-offset") +
                                    " needs the dish's --fd or --rim-angle");
  const double unit = r.inches ? 25.4 : 1.0;
  // The limit applies after conversion to millimetres: 39000 inches are 990600 mm and pass, 40000
  // inches are 1016000 mm and do not. The message gives the limit in the user's own unit.
  if (r.dish && !(*r.dish > 0 && *r.dish * unit <= 1e6))
    return usage_error(err, me, r.inches ? "--dish must be from above 0 to " +
                                               plain_number(1e6 / 25.4, 5) + " inches"
                                         : std::string("--dish must be from above 0 to 1000000 mm"));
  // The offset may be negative, for a point in front of the mouth, so its magnitude is what is
  // limited.
  if (r.focus_offset && !(std::fabs(*r.focus_offset * unit) <= 1e5))
    return usage_error(err, me, r.inches ? "--focus-offset must be within " +
                                               plain_number(1e5 / 25.4, 5) +
                                               " inches of the mouth"
                                         : std::string("--focus-offset must be within 100000 mm of the mouth"));
  if (r.plot && r.to == 0)
    return usage_error(err, me, "--plot needs --to above 0 degrees (the table alone "
                                "gives the one row at 0)");
  std::optional<Form> form;
  if (r.plot) {
    // The form is settled now, so an ending that cannot be drawn is refused before the table is
    // printed; from here on form holds a value whenever r.plot does.
    form = plot_form_of(*r.plot);
    if (!form)
      return usage_error(err, me,
                         "--plot needs a file ending in .ps, .eps, .pdf or .svg, "
                         "not '" + *r.plot + "'");
  }
  // Files are compared, not just names, so --plot ./h.ps is refused beside the template h.ps as
  // well.
  if (r.plot && r.template_name && same_file(*r.plot, *r.template_name))
    return usage_error(err, me,
                       "--plot '" + *r.plot +
                           "' is the template being read; the plot needs a "
                           "file of its own");
  HornDesign d;
  if (r.template_name) {
    // With a template, --inches is accepted only when --dish or --focus-offset is there for it to
    // scale; the template's own lengths are not affected by it.
    if (r.freq || r.guide || r.horn || r.cone ||
        (r.inches && !r.dish && !r.focus_offset))
      return usage_error(err, me,
                         "a TEMPLATE holds the design; --freq, --guide, --horn, "
                         "--cone and --inches are for a design without one");
    // Binary mode keeps the bytes as they are on every platform, with no line-end translation; a
    // template may be a PDF.
    std::ifstream in(*r.template_name, std::ios::binary);
    // A folder opens on POSIX systems and fails at its first read; on
    // Windows it does not open: the same answer on both.
    std::error_code ec;
    if (!in && std::filesystem::is_directory(*r.template_name, ec))
      return usage_error(err, me, "'" + *r.template_name + "': it could not be read");
    if (!in) return usage_error(err, me, "cannot read '" + *r.template_name + "'");
    std::string why;
    const auto read = read_template_design(in, why);
    if (!read) return usage_error(err, me, "'" + *r.template_name + "': " + why);
    d = *read;
  } else if (auto bad = design_from_options(r, d)) {
    return usage_error(err, me, bad->message);
  }
  // The design must be a horn before FarField is built, since its constructor divides by the
  // wavelength and the aperture sizes without checking them. A template's fault is worded in
  // millimetres, as there is no typed option to name.
  if (r.template_name) {
    const std::string fault = horn_design_fault(d, LengthUnit::mm);
    if (!fault.empty()) return usage_error(err, me, "no horn: " + fault);
  } else {
    // Given by options, the fault names the option it refuses.
    const std::string fault = option_design_fault(
        DesignOptions{r.freq, r.guide, r.horn, r.cone, r.inches}, d,
        r.inches ? LengthUnit::inches : LengthUnit::mm);
    if (!fault.empty()) return usage_error(err, me, fault);
  }

  // One field serves the table, the summary and the plot, so all three rest on the same boresight
  // reference.
  const FarField field(d);
  const std::vector<PatternRow> rows = pattern_rows(field, r.step, r.to);
  // Members not given keep the request's own defaults, and at most one of f_over_d and rim_rad is
  // set, because the two options were refused together above. Angles become radians and lengths
  // millimetres here: a rim angle of 90 degrees gives 1.5708, a focus offset of 2 inches gives
  // 50.8.
  DishRequest dish;
  dish.f_over_d = r.fd;
  if (r.rim_angle) dish.rim_rad = *r.rim_angle * kPi / 180;
  if (r.focus_offset) dish.focus_mm = *r.focus_offset * unit;
  if (r.dish) dish.diameter_mm = *r.dish * unit;
  dish.inches = r.inches;
  const PatternSummary summary = summarise(field, dish);
  write_pattern_report(out, d, rows, summary);
  // Buffered text may fail only when it is flushed, so the stream is tested after this. A failure
  // returns before the plot, and no plot file is then written.
  out.flush();
  if (!out) {
    err << me << ": the table could not be written to the standard output\n";
    return 1;
  }
  // By now the table has been delivered, so a plot that fails changes only the exit status and
  // adds a line on the error stream.
  if (r.plot) {
    const std::string plot_error = write_plot_file(
        *r.plot, *form, pattern_plot(d, field, summary, r.to), plot_notes(d));
    if (!plot_error.empty()) {
      err << me << ": " << plot_error << "\n";
      return 1;
    }
  }
  return 0;
}

