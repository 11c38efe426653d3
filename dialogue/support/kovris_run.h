// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Runs the built program on scripted input, for the dialogue tests.
#pragma once

#include <string>
#include <vector>

struct RunResult {
  std::string out;     ///< everything written to standard output
  std::string err;     ///< everything written to standard error
  int status = -1;     ///< exit status, or -1 when ended by a signal
  int signal = 0;      ///< the signal that ended it, or 0
  bool timed_out = false;
};

/// Runs build/kovris in folder `dir` (the current folder when empty) with
/// `input` as its standard input (a pipe, so not a terminal). The program
/// is killed after `timeout_s` seconds. It runs in this process's
/// environment, with PAPERSIZE=a4 added when that names no paper
/// (neither PAPERSIZE nor PAPERCONF set), so that no test depends on the
/// machine's /etc/papersize; then each entry of `env` "NAME=value" sets a
/// variable, "NAME" alone removes it. With KOVRIS_RECORD_SESSIONS naming a
/// folder, the session (input, arguments, paper variables) is also kept
/// there, for replaying it with the Windows program
/// (scripts/compare-windows.sh).
RunResult run_kovris(const std::string& input, const std::string& dir = "",
                     int timeout_s = 30,
                     const std::vector<std::string>& env = {});

/// The same with the command-line arguments `args` (after the program's
/// name). With --json, what a command (args[0]) printed is also read
/// against its JSON Schema, share/schema/COMMAND.json, and a line the schema
/// refuses fails the test.
RunResult run_kovris_with(const std::vector<std::string>& args,
                          const std::string& input = "",
                          const std::string& dir = "", int timeout_s = 30,
                          const std::vector<std::string>& env = {});

/// What a shell command printed (standard output and error together) and
/// its exit status (128 + n when a signal n ended it).
struct ShellResult {
  std::string out;
  int status = -1;
};

/// Runs `command` with /bin/sh -c. SIGPIPE is at its default action, as in
/// a user's shell, unless `pipe_signal_ignored` (as some tools start their
/// children). KOVRIS in the command is the path of the built program.
ShellResult run_shell(const std::string& command,
                      bool pipe_signal_ignored = false);

/// The program run on a full disk: a small tmpfs, mounted in a private
/// mount namespace of its own (unshare), whose space a filler file takes up.
struct FullDiskRun {
  bool available = false;  ///< false where the machine forbids the mount
  RunResult run;           ///< status (or signal) and the error stream
  std::vector<std::string> left;  ///< files left on the disk but the filler
};

/// Runs the program on `input` with the full disk as its current folder;
/// with `stdout_there` its standard output also goes to a file on that disk.
FullDiskRun run_kovris_on_full_disk(const std::string& input,
                                    bool stdout_there = false);

/// The usual script around one entry: ENTER for the banner, the menu key,
/// the entry's answers, and "c" and "q" after the pause.
std::string script(char key, const std::string& answers);

/// A new empty folder under the system's temporary folder. It and what the
/// test put in it are removed when the test program ends, unless a test
/// failed: then it stays for a look at what the program wrote.
std::string make_temp_dir();

/// Removes `path` and everything in it; a failure only leaves litter.
void remove_tree(const std::string& path);

/// The whole content of `path` ("" when it cannot be read).
std::string read_file(const std::string& path);

bool file_exists(const std::string& path);

/// The lines of `text`, split at "\n" (a last line without one is kept).
std::vector<std::string> split_lines(const std::string& text);

/// How often `needle` occurs in `hay`.
int count_of(const std::string& hay, const std::string& needle);

/// The path of the source tree (for shipped files such as share/).
std::string source_dir();
