// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Runs reader programs through the shell and collects what they print, for
// the support code that reads back the files the program writes.
#pragma once

#include <string>

/// `s` in single quotes for /bin/sh, each quote inside written '\''.
std::string shell_quoted(const std::string& s);

/// Runs `command` through popen and returns its standard output; `status`
/// is pclose's status (-1 when the command could not be started).
std::string pipe_output(const std::string& command, int& status);

/// The same when only the output matters.
std::string pipe_output(const std::string& command);
