// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of entry D from its design, as the dialogue prints it after
// its questions and the `dish` command prints it: the focus, the feed
// illumination and the gain. Lengths in the user's unit.
#pragma once

#include <iosfwd>

#include "dish/dish_design.h"

/// The f/D (2 digits, when the depth was given) and the focal length (4
/// digits).
void write_dish_focus(std::ostream& out, const Dish& dish);

/// The feed angle, space attenuation, desired taper and the simple feed
/// horn; values without a real number are said in words. Leaves 3 digits.
void write_dish_illumination(std::ostream& out, const Dish& dish);

/// The gain at 50 % efficiency (3 digits), or its words. Leaves 3 digits.
void write_dish_gain(std::ostream& out, const Dish& dish);

/// The three, in that order: the report of a dish without a refusal.
void write_dish_report(std::ostream& out, const Dish& dish);
