// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The check every written file gets after it is closed: a file cut short (a
// full disk, /dev/full) is reported, and one the program itself created is
// removed, so that nothing half written is left to print.
#pragma once

#include <fstream>
#include <functional>
#include <iosfwd>
#include <string>

/// Taken before `name` is opened for writing: true when something of that
/// name exists already (the program did not create it).
bool output_exists(const std::string& name);

/// What became of a file the program wrote.
enum class Written {
  kWhole,      ///< everything written reached the file
  kNotOpened,  ///< the file could not be created or emptied
  kCutShort,   ///< a write failed (a full disk); the file was left (it
               ///< existed before, or is no regular file, e.g. /dev/full)
  kRemoved,    ///< a write failed; the unfinished file the program created
               ///< was removed
};

/// Closes `file` (opened on `name`) and says what became of it: an
/// unfinished regular file that the program created (`existed` false) is
/// removed.
Written close_checked(std::ofstream& file, const std::string& name,
                      bool existed);

/// Writes `write`'s output to `name` (created or emptied) and checks it was
/// written whole; a regular file it created and could not finish is removed.
/// Reports nothing: the caller words the failure in its own dialogue.
Written write_whole_file(const std::string& name,
                         const std::function<void(std::ostream&)>& write);
