#include "pattern/entries.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pattern/design_options.h"
#include "pattern/far_field.h"
#include "pattern/horn_design.h"
#include "pattern/pattern_plot.h"
#include "pattern/pattern_report.h"
#include "pattern/standard_waveguide.h"
#include "pattern/template_design.h"

namespace {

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
    "TEMPLATE is a PostScript template this program wrote for a rectangular "
    "horn\n"
    "(entries H, E, F) or a conical horn (C, G); the design is read from its\n"
    "comment lines. Otherwise the design is given by:\n"
    "  --freq MHZ          the frequency\n"
    "  --guide H_WG,E_WG   the rectangular waveguide's inside sides, or a "
    "standard\n"
    "                      guide by name (WR90, WR-90, wr-90; WR-10 to "
    "WR-2300)\n"
    "  --guide DIAMETER    the circular waveguide's inside diameter (with "
    "--cone)\n"
    "  --horn H_APERTURE,E_APERTURE,AXIAL_LENGTH   a pyramidal horn\n"
    "  --cone APERTURE_DIAMETER,AXIAL_LENGTH       a conical horn\n"
    "  --inches            lengths given are inches (default millimetres)\n"
    "Options:\n"
    "  --fd F/D            the prime-focus dish the horn feeds: rim angle, "
    "levels\n"
    "                      and edge taper at the rim, aperture efficiency\n"
    "  --step DEG          angle step of the table (default 1, at least "
    "0.01)\n"
    "  --to DEG            last angle of the table (default 90, at most "
    "180)\n"
    "  --plot FILE         also draw both patterns, as PostScript, PDF or "
    "SVG by\n"
    "                      FILE's ending (.ps, .pdf, .svg)\n"
    "  --help              this text\n"
    "Usage errors give one line on the standard error and status 2.\n";

/// A usage error: its one line.
struct Usage {
  std::string message;
};


struct PatternRequest {
  std::optional<std::string> template_name;
  std::optional<double> freq;
  std::optional<std::string> guide, horn, cone;
  bool inches = false;
  std::optional<double> fd;
  double step = 1, to = 90;
  std::optional<std::string> plot;
  bool help = false;
};

const char* const kValueOptions[] = {"--freq", "--guide", "--horn", "--cone",
                                     "--fd",   "--step",  "--to",   "--plot"};

bool takes_value(const std::string& name) {
  for (const char* o : kValueOptions)
    if (name == o) return true;
  return false;
}

std::optional<Usage> number_option(const std::string& name,
                                   const std::string& value, double& into) {
  if (!parse_number(value, into))
    return Usage{name + " needs a number, not '" + value + "'"};
  return std::nullopt;
}

std::optional<Usage> parse_request(int argc, const char* const* argv,
                                   PatternRequest& r) {
  bool options_end = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
      if (r.template_name)
        return Usage{"one TEMPLATE only, not also '" + arg + "'"};
      r.template_name = arg;
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    std::string name = arg, value;
    bool has_value = false;
    const std::size_t eq = arg.find('=');
    if (arg.compare(0, 2, "--") == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      has_value = true;
    }
    if (name == "--help" || name == "--inches") {
      // A bare --help was taken before the options were read.
      if (has_value) return Usage{name + " takes no value"};
      r.inches = true;
      continue;
    }
    if (!takes_value(name)) return Usage{"unknown option '" + arg + "'"};
    if (!has_value) {
      if (i + 1 >= argc) return Usage{name + " needs a value"};
      value = argv[++i];
    }
    std::optional<Usage> bad;
    double x = 0;
    if (name == "--freq") {
      if (!(bad = number_option(name, value, x))) r.freq = x;
    } else if (name == "--fd") {
      if (!(bad = number_option(name, value, x))) r.fd = x;
    } else if (name == "--step") {
      bad = number_option(name, value, r.step);
    } else if (name == "--to") {
      bad = number_option(name, value, r.to);
    } else if (name == "--guide") {
      r.guide = value;
    } else if (name == "--horn") {
      r.horn = value;
    } else if (name == "--cone") {
      r.cone = value;
    } else {
      r.plot = value;
    }
    if (bad) return bad;
  }
  return std::nullopt;
}

std::optional<Usage> design_from_options(const PatternRequest& r,
                                         HornDesign& d) {
  DesignOptions o{r.freq, r.guide, r.horn, r.cone, r.inches};
  if (auto bad = design_from_options(o, d)) return Usage{*bad};
  return std::nullopt;
}

int usage_error(std::ostream& err, const std::string& command,
                const std::string& message) {
  err << command << ": " << message << "\n";
  err.flush();
  return 2;
}

}  // namespace

int run_pattern(int argc, const char* const* argv, std::ostream& out,
                std::ostream& err) {
  const std::string me = "kovris pattern";
  PatternRequest r;
  // --help among the options wins over whatever else they hold.
  for (int i = 2; i < argc && std::string(argv[i]) != "--"; ++i)
    if (std::string(argv[i]) == "--help") r.help = true;
  std::optional<Usage> bad_request;
  if (!r.help) bad_request = parse_request(argc, argv, r);
  if (bad_request) return usage_error(err, me, bad_request->message);
  if (r.help) {
    out << kPatternUsage;
    out.flush();
    return out ? 0 : 1;
  }
  if (!(r.step >= 0.01))
    return usage_error(err, me, "--step must be at least 0.01 degree");
  if (!(r.to >= 0 && r.to <= 180))
    return usage_error(err, me, "--to must be from 0 to 180 degrees");
  if (r.fd && !(*r.fd >= 0.05 && *r.fd <= 100))
    return usage_error(err, me, "--fd must be from 0.05 to 100");
  std::optional<Form> form;
  if (r.plot) {
    form = plot_form_of(*r.plot);
    if (!form)
      return usage_error(err, me,
                         "--plot needs a file ending in .ps, .pdf or .svg, "
                         "not '" + *r.plot + "'");
  }
  HornDesign d;
  if (r.template_name) {
    if (r.freq || r.guide || r.horn || r.cone || r.inches)
      return usage_error(err, me,
                         "a TEMPLATE holds the design; --freq, --guide, --horn, "
                         "--cone and --inches are for a design without one");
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
  const std::string fault = horn_design_fault(d);
  if (!fault.empty()) return usage_error(err, me, "no horn: " + fault);

  const FarField field(d);
  const std::vector<PatternRow> rows = pattern_rows(field, r.step, r.to);
  const PatternSummary summary = summarise(field, r.fd);
  write_pattern_report(out, d, rows, summary);
  out.flush();
  if (!out) {
    err << me << ": the table could not be written to the standard output\n";
    return 1;
  }
  if (r.plot) {
    const std::string plot_error = write_plot_file(
        *r.plot, *form, pattern_plot(d, field, summary, r.to));
    if (!plot_error.empty()) {
      err << me << ": " << plot_error << "\n";
      return 1;
    }
  }
  return 0;
}

