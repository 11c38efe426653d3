// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The commands that print a horn's radiation patterns. Each takes the work
// of more than one room, so they stand on the top floor: `kovris pattern`
// the pattern room's far field and plot and the feed room's summary;
// `kovris simulate` the solver room's run beside both.
#pragma once

#include <iosfwd>

/// Runs `kovris pattern` with the arguments after argv[1] (argv[1] is
/// "pattern"): the table on `out`, messages on `err`. Returns 0 done, 2 a
/// usage error (one line on `err`), 1 a stream or file not written.
int run_pattern(int argc, const char* const* argv, std::ostream& out,
                std::ostream& err);

/// Runs `kovris simulate` (argv[1] is "simulate"): the horn through the
/// openEMS field solver, the report on `out`, progress and messages on
/// `err`. Returns 0 done, 2 a usage error, 1 a run that failed, was stopped
/// or could not start (no solver installed, a model too large for the
/// memory, the Windows program).
int run_simulate(int argc, const char* const* argv, std::ostream& out,
                 std::ostream& err);
