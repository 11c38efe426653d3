#include "shell/command_line.h"

#include <ostream>
#include <string>

#include "pattern/entries.h"

namespace {

constexpr const char kVersion[] = "kovris 3b4\n";

constexpr const char kUsage[] =
    "Usage: kovris                      the interactive program (its menu)\n"
    "       kovris pattern [OPTIONS] TEMPLATE\n"
    "       kovris pattern [OPTIONS] --freq MHZ --guide H_WG,E_WG\n"
    "                      --horn H_APERTURE,E_APERTURE,AXIAL_LENGTH\n"
    "       kovris pattern [OPTIONS] --freq MHZ --guide DIAMETER\n"
    "                      --cone APERTURE_DIAMETER,AXIAL_LENGTH\n"
    "       kovris --help | --version\n"
    "\n"
    "kovris pattern prints the E- and H-plane far-field patterns of a "
    "rectangular\n"
    "or conical horn, their -3 and -10 dB beamwidths and, with --fd, how the "
    "horn\n"
    "feeds a prime-focus dish. Run kovris pattern --help for its options.\n";

}  // namespace

int run_command_line(int argc, const char* const* argv, std::ostream& out,
                     std::ostream& err) {
  const std::string first = argv[1];
  if (first == "--help") {
    out << kUsage;
    out.flush();
    return out ? 0 : 1;
  }
  if (first == "--version") {
    out << kVersion;
    out.flush();
    return out ? 0 : 1;
  }
  if (first == "pattern") return run_pattern(argc, argv, out, err);
  if (first == "simulate") return run_simulate(argc, argv, out, err);
  err << "kovris: "
      << (first.size() > 1 && first[0] == '-' ? "unknown option '"
                                              : "unknown command '")
      << first << "' (kovris --help lists the commands)\n";
  err.flush();
  return 2;
}
