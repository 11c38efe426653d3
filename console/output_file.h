// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The one path every file the program writes goes out through. A file is
// replaced only by a whole new one: its bytes go to a temporary beside it,
// which takes the file's name only once every byte is written and the
// temporary is closed without error. A write that fails at any byte (a full
// disk, the size limit, a folder the program may not write in) leaves the
// file that was there as it was, and no temporary behind. A link is written
// through (the file it leads to is replaced); a device or a pipe
// (/dev/stdout, /dev/full, a FIFO) is written in place, as it expects.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "console/output_place.h"

/// What became of a file the program wrote.
struct Written {
  enum class Result {
    kWhole,      ///< every byte is in the file under its name
    kNotOpened,  ///< nothing could be created there (no folder, no
                 ///< permission): the file that was there is as it was
    kCutShort,   ///< a device or a pipe, written in place, took only a part
    kLeft,       ///< a write failed; the temporary is removed and the file
                 ///< that was there (if any) is as it was
  };
  Result result = Result::kNotOpened;
  std::string name;    ///< the name as the user gave it
  std::string reason;  ///< the system's words for the failure, "" if whole
  bool existed = false;  ///< a regular file was there before (kept)

  bool whole() const { return result == Result::kWhole; }
};

/// "File too large; the earlier d.svg is left as it was" (no full stop):
/// the system's reason and what is left under the name, for the one line
/// that reports a failed write.
std::string cut_short_words(const Written& w);

/// After "Cannot open output file for output": ": d.svg: Permission
/// denied" (no line end).
std::string not_opened_words(const Written& w);

/// A file being written: open, fill `stream()`, then `commit`. Destroyed
/// without a commit, it removes its temporary and leaves the name as it was.
class OutputFile {
 public:
  OutputFile();
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  /// Creates the temporary beside `name` (or opens a device or a pipe in
  /// place). False when that is not possible; `outcome()` then says why.
  bool open(const std::string& name);
  bool is_open() const { return handle_ != kNoOutputHandle; }

  /// The stream for the file's bytes (a new stream: precision 6).
  std::ostream& stream() { return stream_; }

  /// Writes out what is buffered, closes, and puts the file under its name
  /// when all of it was written; otherwise removes the temporary. The
  /// outcome says which.
  Written commit();

  /// The name's place: `direct` for a device or a pipe.
  const OutputPlace& place() const { return place_; }
  const Written& outcome() const { return outcome_; }

 private:
  /// Buffers the bytes and hands them to the system, keeping the first
  /// failure's error code.
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(OutputFile& file);
    bool drain();

   protected:
    int_type overflow(int_type ch) override;
    int sync() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

   private:
    OutputFile& file_;
    char data_[1 << 16];
  };

  void discard();

  OutputPlace place_;
  std::string temporary_;
  OutputHandle handle_ = kNoOutputHandle;
  int error_ = 0;  ///< the first write's failure, 0 while all is well
  Written outcome_;
  std::unique_ptr<Buffer> buffer_;
  std::ostream stream_;
};

/// Writes `write`'s output to `name` through an OutputFile. Reports
/// nothing: the caller words the failure in its own dialogue.
Written write_whole_file(const std::string& name,
                         const std::function<void(std::ostream&)>& write);
