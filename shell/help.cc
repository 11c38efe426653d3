#include "shell/help.h"

#include <optional>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "shell/console.h"
#include "shell/text_file.h"

void info(Console& con) {
  Antenna about;
  about.banner(con.out);
  about.info_listing(con.out);
  const char mode =
      con.letter(" \n\nWrite this information to file (Yes or No) ");
  if (mode != 'Y') return;
  const std::optional<std::string> outname =
      con.file_name("\nEnter output filename: ");
  write_text_file(con, outname, [&about](std::ostream& ostrm) {
    about.banner(ostrm);
    about.info_listing(ostrm);
  });
}

void postinfo(Console& con) {
  Antenna about;
  about.post_print(con.out);
  const std::optional<std::string> outname =
      con.file_name("\nEnter output filename: ");
  write_text_file(con, outname,
            [&about](std::ostream& ostrm) { about.post_print(ostrm); });
}
