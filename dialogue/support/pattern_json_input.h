// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The "input" object of `kovris pattern --json` and `kovris simulate
// --json` held to the command line that was typed: each option's value
// under its key, lengths in mm (typed in inches with --inches), a standard
// guide's sides from the table of standard guides, the defaults where an
// option was not given.
#pragma once

#include <string>
#include <vector>

#include "dialogue/support/pattern_json_held.h"

/// `args` as given to run_kovris_with (args[0] the command).
void hold_input(JsonHeld& j, const std::vector<std::string>& args);
