// Menu entries C, G and W: the conical horns.
#pragma once

#include <iosfwd>

class Console;

/// Entry C: calculations and template for a conical horn of given size.
void conhorn(Console& con);

/// Entry G: the optimum conical horn for a gain, and its template.
void con_opt(Console& con);

/// Entry W: the W2IMU dual-mode feedhorn, and the template of its flare.
void imu_horn(Console& con);

// The same entries as commands (kovris cone, optimum-cone, w2imu): the
// options in place of the answers, the entry's result lines (or --json) on
// `out`, messages on `err`; argv[1] is the command's name. Each returns the
// exit status: 0 done, 2 a usage error or a value the entry refuses, 1 a
// file or stream that could not be written.

int run_cone(int argc, const char* const* argv, std::ostream& out,
             std::ostream& err);
int run_optimum_cone(int argc, const char* const* argv, std::ostream& out,
                     std::ostream& err);
int run_w2imu(int argc, const char* const* argv, std::ostream& out,
              std::ostream& err);
