// KOVRIS: design and analysis of microwave antennas, with true-scale
// PostScript construction templates.
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

#include "console/console.h"
#include "shell/command_line.h"
#include "shell/menu.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // With arguments the program is a command; without, the menu.
  if (argc > 1) return run_command_line(argc, argv, std::cout, std::cerr);
  const bool out_is_terminal = isatty(STDOUT_FILENO) == 1;
  // At a terminal every text is on the screen before the next read; to a
  // file or pipe the output is written in blocks, so long outputs stay fast.
  if (out_is_terminal) std::cout << std::unitbuf;
  std::cin.tie(&std::cout);
  std::cerr.tie(&std::cout);

  Console con(std::cin, std::cout, std::cerr);
  if (isatty(STDIN_FILENO) == 1) con.use_terminal_keys(STDIN_FILENO);
  struct stat out_file;
  if (fstat(STDOUT_FILENO, &out_file) == 0 &&
      (S_ISFIFO(out_file.st_mode) || S_ISSOCK(out_file.st_mode)))
    con.output_is_pipe();
  return con.finish(run_program(con, out_is_terminal));
}
