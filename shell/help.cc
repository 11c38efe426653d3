#include "shell/help.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "shell/console.h"

namespace {

/// Opens `name` and writes `text` to it; a file that cannot be written is
/// reported with the templates' message rather than lost in silence.
template <typename Write>
void save_text(Console& con, const std::optional<std::string>& name,
               Write write) {
  std::ofstream ostrm;
  if (name) ostrm.open(*name, std::ios::out | std::ios::trunc);
  if (ostrm.is_open()) {
    write(ostrm);
    ostrm.close();
  }
  if (!name || ostrm.fail()) {
    con.out.flush();
    con.err << "Cannot open output file for output";
    con.err.flush();
  }
}

}  // namespace

void info(Console& con) {
  Antenna about;
  about.banner(con.out);
  about.info_listing(con.out);
  const char mode =
      con.letter(" \n\nWrite this information to file (Yes or No) ");
  if (mode != 'Y') return;
  const std::optional<std::string> outname =
      con.file_name("\nEnter output filename: ");
  save_text(con, outname, [&about](std::ostream& ostrm) {
    about.banner(ostrm);
    about.info_listing(ostrm);
  });
}

void postinfo(Console& con) {
  Antenna about;
  about.post_print(con.out);
  const std::optional<std::string> outname =
      con.file_name("\nEnter output filename: ");
  save_text(con, outname,
            [&about](std::ostream& ostrm) { about.post_print(ostrm); });
}
