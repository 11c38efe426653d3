// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The web page's entry: the page's script hands it one command line, as the
// console program gets it after "kovris", and takes back what the command
// printed on each stream and its exit status. The command runs through the
// same dispatcher as `kovris COMMAND ...` at a console, so the page can
// never give other figures than the program; the files it writes land on
// the page's in-memory file system, where the script collects them.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/version.h"

namespace {

std::string g_out;  ///< the last command's standard output
std::string g_err;  ///< and its standard error

}  // namespace

extern "C" {

/// Runs one command: `packed` holds the arguments after "kovris", each
/// ended by a NUL byte (`size` bytes in all, so an argument may be empty).
/// Returns the exit status, as the console program's would be; an empty
/// list is the usage error the page must never ask for.
int kovris_web_run(const char* packed, int size) {
  std::vector<std::string> args{"kovris"};
  std::string arg;
  for (int i = 0; i < size; ++i) {
    if (packed[i] == '\0') {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += packed[i];
    }
  }
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  int status = 2;
  if (args.size() > 1)
    status = run_command_line(static_cast<int>(args.size()), argv.data(), out,
                              err);
  else
    err << "kovris: no command given (kovris --help lists the commands)\n";
  g_out = out.str();
  g_err = err.str();
  return status;
}

const char* kovris_web_stdout() { return g_out.data(); }
int kovris_web_stdout_size() { return static_cast<int>(g_out.size()); }
const char* kovris_web_stderr() { return g_err.data(); }
int kovris_web_stderr_size() { return static_cast<int>(g_err.size()); }

/// The paper the templates are laid out for, as PAPERSIZE names it at a
/// console ("a4", "letter"); empty for none, where the program takes the
/// page that both A4 and US Letter hold. A page has no /etc/papersize.
void kovris_web_set_paper(const char* name) {
  if (name && *name)
    setenv("PAPERSIZE", name, 1);
  else
    unsetenv("PAPERSIZE");
}

/// What `kovris --version` prints.
const char* kovris_web_version() { return version_text(); }

/// The commands the page cannot run, one name a line: those that start
/// other programs (the field solver), which a browser cannot.
const char* kovris_web_console_only() { return "simulate\n"; }

}  // extern "C"
