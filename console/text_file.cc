#include "console/text_file.h"

#include <fstream>
#include <ostream>

#include "console/console.h"
#include "console/output_file.h"

void write_text_file(Console& con, const std::optional<std::string>& name,
                     const std::function<void(std::ostream&)>& write) {
  std::ofstream ostrm;
  const bool existed = name && output_exists(*name);
  if (name) ostrm.open(*name, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!ostrm.is_open()) {
    con.out.flush();
    con.err << "Cannot open output file for output";
    con.err.flush();
    return;
  }
  write(ostrm);
  ostrm.close();
  if (ostrm.fail()) report_unfinished(con, *name, existed);
}
