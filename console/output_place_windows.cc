// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The Windows side of the file writer: no links to follow; a console,
// NUL or a pipe is written in place; a file is replaced with MoveFileEx.
#include "console/output_place.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace {

/// The folder part of `path`, with its separator: "" for a bare name.
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\:");
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

/// A system error code in the C library's terms, for its words.
int errno_of(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    default:
      return EIO;
  }
}

std::string random_letters() {
  static std::mt19937 gen(std::random_device{}() ^
                          static_cast<unsigned>(GetCurrentProcessId()));
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<int> pick(0, 35);
  std::string s;
  for (int i = 0; i < 6; ++i) s += kLetters[pick(gen)];
  return s;
}

}  // namespace

bool find_output_place(const std::string& name, OutputPlace& place,
                       int& /*error*/) {
  place = OutputPlace{};
  place.path = name;
  const DWORD attributes = GetFileAttributesA(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    place.direct = true;  // its opening fails, as it always did
    return true;
  }
  // What the name opens tells a disk file from a console, NUL or a pipe.
  const HANDLE h = CreateFileA(name.c_str(), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE |
                                   FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
      return true;  // a new file (its folder is checked when it is made)
    // CON and its kind open only for reading or writing: whatever cannot
    // be asked is opened in place, as it always was, and the opening says
    // whether it can be written.
    place.direct = true;
    return true;
  }
  const DWORD type = GetFileType(h);
  CloseHandle(h);
  if (type != FILE_TYPE_DISK) {
    place.direct = true;
    return true;
  }
  place.exists = true;
  place.mode = (attributes != INVALID_FILE_ATTRIBUTES &&
                (attributes & FILE_ATTRIBUTE_READONLY))
                   ? 0444u
                   : 0666u;
  return true;
}

OutputHandle create_temporary(const OutputPlace& place, std::string& temporary,
                              int& error) {
  const std::string folder = folder_of(place.path);
  std::string base = place.path.substr(folder.size());
  if (base.size() > 200) base.resize(200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + "." + base + ".kovris-" + random_letters();
    const int fd = _open(temporary.c_str(),
                         _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                         _S_IREAD | _S_IWRITE);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      error = errno;
      return kNoOutputHandle;
    }
  }
  error = EEXIST;
  return kNoOutputHandle;
}

OutputHandle open_in_place(const std::string& name, int& error) {
  const int fd = _open(name.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY,
                       _S_IREAD | _S_IWRITE);
  if (fd < 0) error = errno;
  return fd;
}

bool write_bytes(OutputHandle h, const char* data, std::size_t size,
                 int& error) {
  while (size > 0) {
    const unsigned chunk = size > 0x10000000u ? 0x10000000u
                                              : static_cast<unsigned>(size);
    const int n = _write(h, data, chunk);
    if (n < 0) {
      error = errno;
      return false;
    }
    if (n == 0) {
      error = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool close_output(OutputHandle h, int& error) {
  if (_close(h) != 0) {
    error = errno;
    return false;
  }
  return true;
}

bool replace_file(const std::string& temporary, const std::string& path,
                  int& error) {
  if (!MoveFileExA(temporary.c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = errno_of(GetLastError());
    return false;
  }
  return true;
}

void remove_temporary(const std::string& temporary) {
  _unlink(temporary.c_str());
}

std::string error_words(int error) { return std::strerror(error); }
