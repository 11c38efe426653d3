// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/output_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

/// The most links followed from one name, as the system itself allows.
constexpr int kMostLinks = 40;

bool starts_with(const std::string& s, const char* head) {
  return s.compare(0, std::strlen(head), head) == 0;
}

/// The folder part of `path`, with its slash: "" for a bare name.
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

/// A file past the size limit (ulimit -f) is a failed write to report,
/// with the old file kept, not a killed program that leaves its
/// temporary behind: the signal the system sends for it is ignored while
/// a file is open, and put back as it was when the last one is closed (so
/// that the solver's processes start with it as the program did).
int g_files_open = 0;
struct sigaction g_file_size_action;

void hold_file_size_signal() {
  if (g_files_open++ > 0) return;
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &g_file_size_action);
}

void release_file_size_signal() {
  if (g_files_open > 0 && --g_files_open == 0)
    sigaction(SIGXFSZ, &g_file_size_action, nullptr);
}

/// Six letters for a temporary's name, different in every call.
std::string random_letters() {
  static std::mt19937 gen(std::random_device{}() ^
                          static_cast<unsigned>(getpid()));
  static const char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<int> pick(0, 61);
  std::string s;
  for (int i = 0; i < 6; ++i) s += kLetters[pick(gen)];
  return s;
}

}  // namespace

bool find_output_place(const std::string& name, OutputPlace& place,
                       int& error) {
  place = OutputPlace{};
  place.path = name;
  for (int links = 0;; ++links) {
    // /dev/stdout and /dev/fd/N lead through the process's own descriptor
    // links, whose targets are not names to put a file beside: the
    // descriptor is written, as the shell set it up.
    if (starts_with(place.path, "/proc/") || starts_with(place.path, "/dev/fd/")) {
      place.path = name;
      place.direct = true;
      return true;
    }
    struct stat st;
    if (lstat(place.path.c_str(), &st) != 0) {
      if (errno == ENOENT) return true;  // a new file (its folder is checked
                                         // when the temporary is made)
      error = errno;
      return false;
    }
    if (S_ISLNK(st.st_mode)) {
      if (links == kMostLinks) {
        error = ELOOP;
        return false;
      }
      std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
      const ssize_t n = readlink(place.path.c_str(), buf.data(), buf.size());
      if (n < 0) {
        error = errno;
        return false;
      }
      if (n == 0 || static_cast<std::size_t>(n) == buf.size()) {
        error = n == 0 ? ENOENT : ENAMETOOLONG;
        return false;
      }
      const std::string target(buf.data(), static_cast<std::size_t>(n));
      place.path = target[0] == '/' ? target : folder_of(place.path) + target;
      continue;
    }
    if (!S_ISREG(st.st_mode)) {
      place.path = name;
      place.direct = true;
      return true;
    }
    place.exists = true;
    place.mode = static_cast<unsigned>(st.st_mode & 07777);
    place.owner = static_cast<long>(st.st_uid);
    place.group = static_cast<long>(st.st_gid);
    return true;
  }
}

OutputHandle create_temporary(const OutputPlace& place, std::string& temporary,
                              int& error) {
  const std::string folder = folder_of(place.path);
  // ".d.svg.kovris-Ab3xYz": hidden, and named after the file it becomes.
  // A long name is cut so that the temporary's stays within the system's
  // 255 bytes, at a character's first byte.
  std::string base = place.path.substr(folder.size());
  std::size_t keep = base.size() < 200 ? base.size() : 200;
  while (keep > 0 && keep < base.size() &&
         (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
    --keep;
  base.resize(keep);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + "." + base + ".kovris-" + random_letters();
    const int fd = ::open(temporary.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          place.exists ? static_cast<mode_t>(place.mode)
                                       : static_cast<mode_t>(0666));
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = errno;
      return kNoOutputHandle;
    }
    hold_file_size_signal();
    if (place.exists) {
      // The owner first (only root may give a file away; others keep
      // their own), then the bits, which a change of owner may clear.
      if (geteuid() == 0 &&
          fchown(fd, static_cast<uid_t>(place.owner),
                 static_cast<gid_t>(place.group)) != 0) {
        // The file stays root's; its bits are still kept.
      }
      if (fchmod(fd, static_cast<mode_t>(place.mode)) != 0) {
        error = errno;
        int ignored = 0;
        close_output(fd, ignored);
        remove_temporary(temporary);
        return kNoOutputHandle;
      }
    }
    return fd;
  }
  error = EEXIST;
  return kNoOutputHandle;
}

OutputHandle open_in_place(const std::string& name, int& error) {
  // Held before the opening: a regular file reached through /dev/stdout is
  // emptied by it and may meet the limit at its first byte.
  hold_file_size_signal();
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                        static_cast<mode_t>(0666));
  if (fd < 0) {
    error = errno;
    release_file_size_signal();
  }
  return fd;
}

bool write_bytes(OutputHandle h, const char* data, std::size_t size,
                 int& error) {
  while (size > 0) {
    const ssize_t n = ::write(h, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool close_output(OutputHandle h, int& error) {
  const bool closed = ::close(h) == 0 || errno == EINTR;
  if (!closed) error = errno;
  release_file_size_signal();
  return closed;
}

bool replace_file(const std::string& temporary, const std::string& path,
                  int& error) {
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    return false;
  }
  return true;
}

void remove_temporary(const std::string& temporary) {
  ::unlink(temporary.c_str());
}

std::string error_words(int error) { return std::strerror(error); }
