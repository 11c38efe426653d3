// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The door of the measurement room: the menu entries of the test range,
// gain from noise-figure readings and receiver noise from sky and ground
// (entries.cc), and their commands (commands.cc). Both call the entries'
// designs (range_design.h, noise_gain_design.h, sky_noise_design.h) and
// print their reports (range_report.h, noise_gain_report.h,
// sky_noise_report.h).
#pragma once

#include <iosfwd>

class Console;

/// Entry R: the heading, the frequency, then the range dialogue.
void range(Console& con);

/// Entry M: the heading, the frequency, then the meter dialogue.
void nf_corr(Console& con);

/// Entry N: the heading, then the sky/ground dialogue. No frequency is asked.
void noise_sky_ground(Console& con);

/// The commands of the same entries, `kovris range`, `kovris noise-gain` and
/// `kovris sky-noise`: the arguments from argv[1] (the command's name) on,
/// the results on `out`, messages on `err`. They print the entries' own
/// reports of the same designs, so the figures are the dialogue's. Return
/// 0 done, 2 a usage error or a refused value, 1 a stream not written.
int run_range(int argc, const char* const* argv, std::ostream& out,
              std::ostream& err);
int run_noise_gain(int argc, const char* const* argv, std::ostream& out,
                   std::ostream& err);
int run_sky_noise(int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err);
/// `kovris sun-noise`: the Y factor the sun should give, or the G/T a
/// measured one means (measure/sun_noise_command.cc).
int run_sun_noise(int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err);
