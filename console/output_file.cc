// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/output_file.h"

#include <filesystem>
#include <system_error>


bool output_exists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
}

namespace {

/// Removes `name` when the program created it (`existed` false) and it is a
/// regular file: an existing file or a device such as /dev/full is left.
bool remove_unfinished(const std::string& name, bool existed) {
  std::error_code ec;
  if (existed ||
      !std::filesystem::is_regular_file(std::filesystem::symlink_status(name, ec)))
    return false;
  return std::filesystem::remove(name, ec);
}

}  // namespace

Written close_checked(std::ofstream& file, const std::string& name,
                      bool existed) {
  file.close();
  if (!file.fail()) return Written::kWhole;
  return remove_unfinished(name, existed) ? Written::kRemoved
                                          : Written::kCutShort;
}

Written write_whole_file(const std::string& name,
                         const std::function<void(std::ostream&)>& write) {
  const bool existed = output_exists(name);
  std::ofstream file(name, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file.is_open()) return Written::kNotOpened;
  write(file);
  return close_checked(file, name, existed);
}
