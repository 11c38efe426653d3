// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris pattern`: a horn's far fields by the aperture method as a table,
// with what they give a dish, and drawn.
#include "shell/pattern_commands.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/command.h"
#include "console/number_text.h"
#include "console/units.h"
#include "drawing/measure.h"
#include "pattern/entries.h"
#include "radiation/design_options.h"
#include "radiation/horn_design.h"
#include "radiation/template_design.h"
#include "shell/aperture_summary.h"
#include "shell/dish_whole_report.h"
#include "shell/pattern_json.h"

namespace {

// Reads a command line into a request, checks it, obtains a horn design from a template file or
// from options, and computes the horn's far field, a table of rows and a summary. Each of the
// three reading steps returns false once the command is over, and the run then ends with the
// status held by the Command object they share. The results go out either as one JSON object or as
// text followed by the plot files. Dish lengths stay in the typed unit in the request and are
// turned into millimetres when the dish is built from it.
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
    "  --inches            lengths given and shown in inches (default "
    "millimetres);\n"
    "                      with a TEMPLATE, those of --dish and --focus-offset "
    "and\n"
    "                      every length shown\n"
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
    "                      beamwidth, and its own pattern's beamwidth, first "
    "null\n"
    "                      and first sidelobe in its E- and H-planes\n"
    "  --step DEG          angle step of the table (default 1, at least "
    "0.01)\n"
    "  --to DEG            last angle of the table (default 90, at most "
    "180)\n"
    "  --plot FILE         also draw both patterns, as PostScript, PDF or "
    "SVG by\n"
    "                      FILE's ending (.ps or .eps, .pdf, .svg)\n"
    "The dish as a whole, with --dish:\n"
    "  --dish-plot FILE    draw the dish's pattern in both planes out to ten\n"
    "                      beamwidths, as PostScript, PDF or SVG by FILE's "
    "ending\n"
    "  --surface-rms MM    the surface's rms error (inches with --inches): "
    "Ruze's\n"
    "                      loss and the gain it leaves\n"
    "  --elevation DEG     the dish's elevation, 0 to 90: the antenna's noise "
    "from\n"
    "                      the sky and from the ground the feed spills onto\n"
    "  --sky-temp K        with --elevation: the sky's temperature (default "
    "10)\n"
    "  --ground-temp K     with --elevation: the ground's (default 290)\n"
    "  --e-plane vertical|horizontal\n"
    "                      with --elevation: the feed's E-plane (default "
    "vertical)\n"
    "  --receiver-temp K   with --elevation: the receiver's noise "
    "temperature, for\n"
    "                      the system's temperature and G/T at its input\n"
    "  --receiver-nf DB    or its noise figure\n"
    "  --line-loss DB      the loss of the line before the receiver, at 290 "
    "K\n"
    "  --json              one JSON object instead of the text (lengths in mm)\n"
    "  --help              this text\n"
    "Usage errors give one line on the standard error and status 2.\n";

// Holds the options as typed: `dish` and `focus_offset` are in inches when `inches` is set,
// otherwise in millimetres, so code using them must convert first. An empty optional means the
// option was not given, while `step` and `to` carry their defaults instead.
struct PatternRequest {
  std::optional<std::string> template_name;
  std::optional<double> freq;
  bool inches = false;
  std::optional<double> fd, rim_angle, focus_offset, dish;
  double step = 1, to = 90;
  std::optional<std::string> plot;
  DishWholeOptions whole;
};

/// The command's options: each given once at most, numbers in plain
/// decimals. --inches is the command's own (see radiation/design_options.h).
const std::vector<OptionSpec> kPatternOptions = {
    {"freq", "MHZ"},          {"guide", "H_WG,E_WG"},
    {"horn", "H_APERTURE,E_APERTURE,AXIAL_LENGTH"},
    {"cone", "APERTURE_DIAMETER,AXIAL_LENGTH"},
    {"inches", nullptr},      {"fd", "F/D"},
    {"rim-angle", "DEG"},     {"focus-offset", "LEN"},
    {"dish", "DIAMETER"},     {"step", "DEG"},
    {"to", "DEG"},            {"plot", "FILE"}};

/// The number of option `name` into `into` when it is given; false after
/// the usage error of one that is not a number.
bool optional_number(Command& cmd, const char* name,
                     std::optional<double>& into) {
  const std::string* text = cmd.options().value(name);
  // An option left out is no error. `into` keeps what it held, which is how the caller can tell it
  // was absent.
  if (text == nullptr) return true;
  double v = 0;
  // Any range is accepted here because check_request applies the limits later, with a message of
  // its own for each option. `into` is set only after the text has been read as a number.
  if (!cmd.number(std::string("--") + name, *text, Range::any(), v))
    return false;
  into = v;
  return true;
}

/// The request as the line gives it; false when the command is over (its
/// help printed, or a usage error).
bool read_request(Command& cmd, int argc, const char* const* argv,
                  PatternRequest& r) {
  cmd.takes_operand("TEMPLATE");
  std::vector<OptionSpec> specs = kPatternOptions;
  // The options for the dish as a whole join the command's own list, so that a single read covers
  // both and accepts them in any mixture.
  specs.insert(specs.end(), kDishWholeOptions.begin(), kDishWholeOptions.end());
  if (!cmd.read(argc, argv, specs, false)) return false;
  if (const std::string* name = cmd.operand()) r.template_name = *name;
  r.inches = cmd.has("inches");
  // These two are read into optionals first, so that the defaults of 1 and 90 degrees in `r`
  // survive when the option is absent.
  std::optional<double> step, to;
  // The first pair spells out its type because the element type cannot be deduced from bare
  // braces; the pairs after it convert to that type. The loop stops at the first bad number, so
  // one line yields one error.
  for (auto [name, into] : {std::pair<const char*, std::optional<double>*>{"freq", &r.freq},
                            {"fd", &r.fd},
                            {"rim-angle", &r.rim_angle},
                            {"focus-offset", &r.focus_offset},
                            {"dish", &r.dish},
                            {"step", &step},
                            {"to", &to}})
    if (!optional_number(cmd, name, *into)) return false;
  if (step) r.step = *step;
  if (to) r.to = *to;
  if (const std::string* v = cmd.options().value("plot")) r.plot = *v;
  // Comes after the loop because it needs to know whether --dish was given. An empty result means
  // the options were accepted; otherwise it holds the message to print.
  if (auto bad = read_dish_whole_options(cmd.options(), r.inches, r.dish.has_value(),
                                         r.whole))
    return cmd.usage(*bad);
  return true;
}

/// Whether the names `a` and `b` are one file: the same name, or two names
/// (a link, "./h.ps") of one existing file.
bool same_file(const std::string& a, const std::string& b) {
  // Comparing the text first also catches one name given twice for a file that does not exist yet,
  // which the file system could not compare.
  if (a == b) return true;
  std::error_code ec;
  // With an error code passed in, a name that cannot be looked up yields false here instead of an
  // exception. That is the ordinary case for a plot file about to be created.
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

/// The checks of the request's figures that need no design; false after
/// the usage error.
bool check_request(Command& cmd, const PatternRequest& r,
                   std::optional<Form>& form, std::optional<Form>& dish_form) {
  // The limits here are written as a negated "is within", not as "is outside", because every
  // comparison with NaN is false: the negated form refuses a NaN and the other would let it
  // through.
  if (!(r.step >= 0.01))
    return cmd.usage("--step must be at least 0.01 degree");
  if (!(r.to >= 0 && r.to <= 180))
    return cmd.usage("--to must be from 0 to 180 degrees");
  if (r.fd && !(*r.fd >= 0.05 && *r.fd <= 100))
    return cmd.usage("--fd must be from 0.05 to 100");
  // Past this check at most one of the two is set, so dish_of never hands on two descriptions of
  // the rim.
  if (r.fd && r.rim_angle)
    return cmd.usage("--fd and --rim-angle name two dishes; give one");
  if (r.rim_angle && !(*r.rim_angle >= 0.25 && *r.rim_angle <= 160))
    return cmd.usage("--rim-angle must be from 0.25 to 160 degrees");
  if ((r.dish || r.focus_offset) && !r.fd && !r.rim_angle)
    return cmd.usage(std::string(r.dish ? "--dish" : "--focus-offset") +
                     " needs the dish's --fd or --rim-angle");
  // Limits are held in millimetres and the typed figure is scaled before the test. With --inches,
  // --dish 40000 is 1016000 mm and is refused, while 39000 is 990600 mm and passes. The message
  // converts the limit back, so it speaks in the unit the user typed.
  const double unit = r.inches ? kMmPerInch : 1.0;
  if (r.dish && !(*r.dish > 0 && *r.dish * unit <= 1e6))
    return cmd.usage(r.inches ? "--dish must be from above 0 to " +
                                    plain_number(1e6 / kMmPerInch, 5) + " inches"
                              : std::string("--dish must be from above 0 to 1000000 mm"));
  // The offset is signed, negative being in front of the mouth, so its magnitude is what gets
  // limited.
  if (r.focus_offset && !(std::fabs(*r.focus_offset * unit) <= 1e5))
    return cmd.usage(r.inches ? "--focus-offset must be within " +
                                    plain_number(1e5 / kMmPerInch, 5) +
                                    " inches of the mouth"
                              : std::string("--focus-offset must be within 100000 mm of the mouth"));
  if (r.plot && r.to == 0)
    return cmd.usage("--plot needs --to above 0 degrees (the table alone "
                     "gives the one row at 0)");
  if (r.plot) {
    // Whenever --plot is given and this function succeeds, `form` holds a value. The later `*form`
    // in run_pattern and `*r.plot_form` in the JSON path rely on that.
    form = plot_form_of(*r.plot);
    if (!form)
      return cmd.usage("--plot needs a file ending in .ps, .eps, .pdf or .svg, "
                       "not '" + *r.plot + "'");
  }
  if (auto bad = dish_plot_form(r.whole, dish_form)) return cmd.usage(*bad);
  // Writing a plot replaces what its file held, so a plot sharing the template's name would
  // destroy the design it was drawn from. The three comparisons from here on cover each pair among
  // template, plot and dish plot, and run before any file is written.
  if (r.whole.plot && r.template_name && same_file(*r.whole.plot, *r.template_name))
    return cmd.usage("--dish-plot '" + *r.whole.plot +
                     "' is the template being read; the plot needs a "
                     "file of its own");
  if (r.whole.plot && r.plot && same_file(*r.whole.plot, *r.plot))
    return cmd.usage("--dish-plot and --plot name one file '" + *r.plot +
                     "'; each plot needs a file of its own");
  if (r.plot && r.template_name && same_file(*r.plot, *r.template_name))
    return cmd.usage("--plot '" + *r.plot +
                     "' is the template being read; the plot needs a "
                     "file of its own");
  return true;
}

/// The horn of the template or of the options; false after the usage
/// error.
bool read_design(Command& cmd, const PatternRequest& r, HornDesign& d) {
  if (r.template_name) {
    // --inches is allowed beside a template only when --dish or --focus-offset supplies a length
    // for it to apply to. So "--inches --dish 40 h.ps" passes and "--inches h.ps" is refused.
    if (r.freq || cmd.has("guide") || cmd.has("horn") || cmd.has("cone") ||
        (r.inches && !r.dish && !r.focus_offset))
      return cmd.usage("a TEMPLATE holds the design; --freq, --guide, --horn, "
                       "--cone and --inches are for a design without one");
    std::ifstream in;
    const std::string unread = open_template(*r.template_name, in);
    // An empty string means the stream is open; otherwise it is the complete message, which is why
    // no file name is added here as it is for a read failure below.
    if (!unread.empty()) return cmd.usage(unread);
    std::string why;
    const auto read = read_template_design(in, why);
    if (!read) return cmd.usage("'" + *r.template_name + "': " + why);
    // Without a template the options must describe the horn. An absent --freq is passed on as 0.
    d = *read;
  } else if (!read_design_options(cmd, r.freq ? *r.freq : 0, r.inches, d)) {
    return false;
  }
  // Both sources end in a check for faults, since a design can be read without error and still not
  // describe a possible horn. They differ only in how the fault is worded and reported.
  if (!r.template_name) {
    // Given by options, the fault names the option it refuses.
    const std::string fault = option_design_fault(
        cmd, d, r.inches ? TypedUnit::inches : TypedUnit::mm);
    // With no fault the right-hand side is not evaluated and the result is true; otherwise the
    // design is refused and the caller stops.
    return fault.empty() || cmd.refuse(fault);
  }
  // A template's fault is worded in millimetres even with --inches, which here concerns only the
  // dish's lengths and what is shown.
  const std::string fault = horn_design_fault(d, TypedUnit::mm);
  if (!fault.empty()) return cmd.usage("no horn: " + fault);
  return true;
}

/// The dish the request names, lengths in mm.
DishRequest dish_of(const PatternRequest& r) {
  // With --inches, --dish 40 becomes 1016 mm. F/D is a ratio and is passed on unscaled, and the
  // rim angle goes from degrees to radians, 60 becoming about 1.047. Options not given leave their
  // fields as DishRequest sets them up.
  const double unit = r.inches ? kMmPerInch : 1.0;
  DishRequest dish;
  dish.f_over_d = r.fd;
  if (r.rim_angle) dish.rim_rad = *r.rim_angle * kPi / 180;
  if (r.focus_offset) dish.focus_mm = *r.focus_offset * unit;
  if (r.dish) dish.diameter_mm = *r.dish * unit;
  dish.inches = r.inches;
  return dish;
}

}  // namespace

int run_pattern(int argc, const char* const* argv, std::ostream& out,
                std::ostream& err) {
  Command cmd("pattern", kPatternUsage, out, err);
  PatternRequest r;
  std::optional<Form> form, dish_form;
  HornDesign d;
  // The order matters and each step runs only if the one before succeeded: the checks need the
  // request filled in, and the design comes last so that no template is opened for a line already
  // refused. Printed help also ends here, since read_request returns false for it too.
  if (!read_request(cmd, argc, argv, r) || !check_request(cmd, r, form, dish_form) ||
      !read_design(cmd, r, d))
    return cmd.status();

  const FarField field(d);
  const std::vector<PatternRow> rows = pattern_rows(field, r.step, r.to);
  const PatternSummary summary = summarise(field, dish_of(r));
  // This branch comes before the first write to `out`, so that the text report never mixes with
  // the JSON object. The plots are then written by finish_pattern_json and not by the code below.
  if (cmd.json())
    return finish_pattern_json(cmd, {r.template_name, r.inches, dish_of(r), r.rim_angle,
                                     r.step, r.to, r.plot, form, dish_form, r.whole},
                               d, field, rows, summary);
  write_pattern_report(out, d, rows, summary);
  // The message is kept, not printed at once, so that a dish plot that fails stops neither the
  // check of the standard output nor the attempt at --plot.
  std::string dish_plot_error;
  if (summary.dish && summary.dish->diameter_mm)
    dish_plot_error = write_dish_whole(
        out, sample_far_field(field, summary.dish->rim_deg * kPi / 180), summary,
        d.freq_mhz, r.whole, dish_form);
  // The stream is flushed before it is tested because buffered text may not have reached its
  // target yet. On a full disk, for example, the failure may show only at the flush, and a test
  // without it would report success.
  out.flush();
  if (!out) {
    err << "kovris pattern: the table could not be written to the standard output\n";
    return 1;
  }
  if (r.plot) {
    const std::string plot_error = write_plot_file(
        *r.plot, *form, pattern_plot(d, field, summary, r.to), plot_notes(d));
    if (!plot_error.empty()) {
      err << "kovris pattern: " << plot_error << "\n";
      return 1;
    }
  }
  if (!dish_plot_error.empty()) {
    err << "kovris pattern: " << dish_plot_error << "\n";
    return 1;
  }
  return 0;
}
