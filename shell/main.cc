// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// KOVRIS: design and analysis of microwave antennas, with true-scale
// PostScript construction templates.
#include <iostream>

#include "console/console.h"
#include "console/terminal.h"
#include "shell/command_line.h"
#include "shell/menu.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // With arguments the program is a command; without, the menu.
  if (argc > 1) return run_command_line(argc, argv, std::cout, std::cerr);
  const bool out_is_terminal = is_terminal(1);
  // At a terminal every text is on the screen before the next read; to a
  // file or pipe the output is written in blocks, so long outputs stay fast.
  if (out_is_terminal) std::cout << std::unitbuf;
  const bool clear_screen = out_is_terminal && prepare_terminal_output(1);
  std::cin.tie(&std::cout);
  std::cerr.tie(&std::cout);

  Console con(std::cin, std::cout, std::cerr);
  if (is_terminal(0))
    con.use_terminal_keys(0);
  else
    read_input_as_is(0);
  if (is_pipe(1)) con.output_is_pipe();
  return con.finish(run_program(con, clear_screen));
}
