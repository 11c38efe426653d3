// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/output_file.h"

#include <cstring>

// Expects `reason` to be filled in, so it suits a Written that reports a failure. Only a file
// written in place can be cut short; otherwise the ending depends on whether a file stood there
// before.
std::string cut_short_words(const Written& w) {
  std::string text = w.reason + "; ";
  if (w.result == Written::Result::kCutShort)
    return text + "what was written there is incomplete";
  if (w.existed) return text + "the earlier " + w.name + " is left as it was";
  return text + "no file is made";
}

// Begins with a colon because the caller puts its own words in front.
std::string not_opened_words(const Written& w) {
  return ": " + w.name + ": " + w.reason;
}

OutputFile::Buffer::Buffer(OutputFile& file) : file_(file) {
  setp(data_, data_ + sizeof data_);
}

// The put area is reset before writing, so after an error later output is dropped instead of
// piling up. The first error stays in error_ and stops further writes until open() resets it.
bool OutputFile::Buffer::drain() {
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  setp(data_, data_ + sizeof data_);
  if (n == 0 || file_.error_ != 0) return file_.error_ == 0;
  int error = 0;
  if (!write_bytes(file_.handle_, data_, n, error)) file_.error_ = error;
  return file_.error_ == 0;
}

OutputFile::Buffer::int_type OutputFile::Buffer::overflow(int_type ch) {
  if (!drain()) return traits_type::eof();
  // An eof argument asks only for room, with no character to store; not_eof reports success.
  if (traits_type::eq_int_type(ch, traits_type::eof()))
    return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int OutputFile::Buffer::sync() { return drain() ? 0 : -1; }

std::streamsize OutputFile::Buffer::xsputn(const char* s, std::streamsize n) {
  const std::streamsize room = epptr() - pptr();
  if (n <= room) {
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  if (!drain()) return 0;
  // The buffer is empty after the drain, so a shorter text fits. A longer one goes straight from
  // the caller's memory, still in order because the buffered bytes went first.
  if (n < static_cast<std::streamsize>(sizeof data_)) {
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  int error = 0;
  if (!write_bytes(file_.handle_, s, static_cast<std::size_t>(n), error)) {
    file_.error_ = error;
    return 0;
  }
  return n;
}

// buffer_ must be declared before stream_, since members are initialised in declaration order and
// the stream takes its pointer.
OutputFile::OutputFile()
    : buffer_(std::make_unique<Buffer>(*this)), stream_(buffer_.get()) {}

OutputFile::~OutputFile() { discard(); }

// May be called repeatedly: the handle and the name are reset once dealt with. After a successful
// commit() both are already clear, so the destructor leaves the finished file alone.
void OutputFile::discard() {
  if (handle_ != kNoOutputHandle) {
    int ignored = 0;
    close_output(handle_, ignored);
    handle_ = kNoOutputHandle;
  }
  if (!temporary_.empty()) {
    remove_temporary(temporary_);
    temporary_.clear();
  }
}

bool OutputFile::open(const std::string& name) {
  discard();
  error_ = 0;
  // Removes the failed state that an earlier write error may have left on the stream.
  stream_.clear();
  outcome_ = Written{};
  outcome_.name = name;
  int error = 0;
  if (!find_output_place(name, place_, error)) {
    outcome_.reason = error_words(error);
    return false;
  }
  outcome_.existed = place_.exists;
  handle_ = place_.direct ? open_in_place(name, error)
                          : create_temporary(place_, temporary_, error);
  if (handle_ == kNoOutputHandle) {
    temporary_.clear();
    outcome_.reason = error_words(error);
    return false;
  }
  return true;
}

Written OutputFile::commit() {
  // Covers a failed open(), whose reason is already in the outcome, and a second commit(), which
  // repeats the first result.
  if (handle_ == kNoOutputHandle) return outcome_;
  buffer_->drain();
  int error = 0;
  // Closes even after a write error, but an error from closing counts only when none came before
  // it.
  const bool closed = close_output(handle_, error);
  handle_ = kNoOutputHandle;
  if (error_ == 0 && !closed) error_ = error;
  // The earlier file is replaced only once all bytes are written and the temporary is closed
  // without error.
  if (error_ == 0 && !place_.direct &&
      !replace_file(temporary_, place_.path, error))
    error_ = error;
  if (error_ == 0) {
    temporary_.clear();
    outcome_.result = Written::Result::kWhole;
    return outcome_;
  }
  discard();
  outcome_.reason = error_words(error_);
  outcome_.result =
      place_.direct ? Written::Result::kCutShort : Written::Result::kLeft;
  return outcome_;
}

// `write` is not called when opening fails. If it throws, the destructor discards the unfinished
// output.
Written write_whole_file(const std::string& name,
                         const std::function<void(std::ostream&)>& write) {
  OutputFile file;
  if (!file.open(name)) return file.outcome();
  write(file.stream());
  return file.commit();
}
