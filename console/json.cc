// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/json.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "console/number_text.h"
#include "console/utf8.h"

// Writes JSON straight to the stream as the calls arrive, remembering only a stack with one flag
// per open level and whether a key is waiting for its value. Keys and values first go through
// separate(), which decides on the comma, and their text goes through json_string. The caller must
// pair each begin with its matching end and follow each key with one value.
std::string json_string(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (ch >= 0x80) {
      const std::size_t n = utf8_length(text, i);
      if (n == 0) {
        // Stepping one byte, not over the whole broken sequence, lets the next byte be judged
        // afresh: "\xe2\x82" gives two replacements.
        out += "\\ufffd";
        ++i;
      } else {
        out.append(text, i, n);
        i += n;
      }
      continue;
    }
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (ch < 0x20 || ch == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          out += buf;
        } else {
          out += static_cast<char>(ch);
        }
    }
    ++i;
  }
  return out + "\"";
}

void JsonWriter::separate() {
  // A value directly after its key takes no comma; the key already cleared the level's flag.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (first_.empty()) return;
  if (!first_.back()) out_ << ", ";
  first_.back() = false;
}

void JsonWriter::begin_object() {
  separate();
  out_ << '{';
  // Pushed after separate(), which must still see the enclosing level's flag.
  first_.push_back(true);
}

void JsonWriter::end_object() {
  out_ << '}';
  first_.pop_back();
  // The level is popped first, so an empty stack means the outermost value has just closed and the
  // line can end.
  if (first_.empty()) out_ << '\n';
}

void JsonWriter::begin_array() {
  separate();
  out_ << '[';
  first_.push_back(true);
}

void JsonWriter::end_array() {
  out_ << ']';
  first_.pop_back();
  if (first_.empty()) out_ << '\n';
}

void JsonWriter::key(const std::string& name) {
  separate();
  out_ << json_string(name) << ": ";
  after_key_ = true;
}

void JsonWriter::string(const std::string& text) {
  separate();
  out_ << json_string(text);
}

void JsonWriter::number(double x) {
  separate();
  if (std::isfinite(x))
    out_ << round_trip_number(x);
  else
    out_ << "null";
}

void JsonWriter::boolean(bool b) {
  separate();
  out_ << (b ? "true" : "false");
}

void JsonWriter::null() {
  separate();
  out_ << "null";
}
