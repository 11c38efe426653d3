// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// What lies under a name the program is to write, and the few system calls
// that replace a file whole: a temporary beside it, written, closed and then
// renamed over it. This is the part of the file writer that differs between
// systems: output_place_posix.cc, output_place_windows.cc.
#pragma once

#include <cstddef>
#include <string>

/// Where the bytes for a name go, found before anything is opened.
struct OutputPlace {
  /// The file itself: the name as given, or the file a link leads to (a
  /// link is written through, its target replaced in the target's folder).
  std::string path;
  /// No regular file: a device, a pipe or a socket (/dev/stdout, /dev/full,
  /// a FIFO), or a folder (whose opening fails as it always did). Written
  /// in place, as a printer spool or a pipe expects.
  bool direct = false;
  /// A regular file is there now: it is replaced only by a whole new one,
  /// and the new one keeps its permission bits.
  bool exists = false;
  unsigned mode = 0;  ///< the permission bits of the file that is there
  long owner = -1;    ///< its owner and group, kept where the system allows
  long group = -1;
};

/// Finds the place for `name`; false with `error` (an errno value) when the
/// name leads nowhere a file can be (a loop of links, a folder that is a
/// file, no search permission).
bool find_output_place(const std::string& name, OutputPlace& place, int& error);

/// An open file: a POSIX descriptor, or a C runtime descriptor on Windows.
using OutputHandle = int;
constexpr OutputHandle kNoOutputHandle = -1;

/// Creates a new, empty file of a name not in use beside `place.path` (same
/// folder, so that the rename cannot cross file systems), with the bits of
/// the file it is to replace or, for a new file, 0666 less the umask.
/// Returns the handle and its name in `temporary`, or kNoOutputHandle and
/// `error`.
OutputHandle create_temporary(const OutputPlace& place, std::string& temporary,
                              int& error);

/// Opens `name` for writing in place (created or emptied), as a device or a
/// pipe is written.
OutputHandle open_in_place(const std::string& name, int& error);

/// Writes all `size` bytes; false with `error` at the first that fails.
bool write_bytes(OutputHandle h, const char* data, std::size_t size,
                 int& error);

/// Closes `h`; false with `error` when the close reports a failed write.
bool close_output(OutputHandle h, int& error);

/// Puts the finished `temporary` in the place of `path` in one step: a
/// reader sees the old file or the new one, never a part of either.
bool replace_file(const std::string& temporary, const std::string& path,
                  int& error);

/// Removes an unfinished temporary.
void remove_temporary(const std::string& temporary);

/// The system's words for `error`: "No space left on device".
std::string error_words(int error);
