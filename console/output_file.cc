#include "console/output_file.h"

#include <filesystem>
#include <system_error>

#include "console/console.h"

bool output_exists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
}

bool remove_unfinished(const std::string& name, bool existed) {
  std::error_code ec;
  if (existed ||
      !std::filesystem::is_regular_file(std::filesystem::symlink_status(name, ec)))
    return false;
  return std::filesystem::remove(name, ec);
}

void report_unfinished(Console& con, const std::string& name, bool existed) {
  const bool removed = remove_unfinished(name, existed);
  con.refuse("The file " + name +
             " could not be written in full (is the disk full?); " +
             (removed ? "the unfinished file is removed."
                      : "what was written there is incomplete."));
}
