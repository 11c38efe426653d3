// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// pi to double precision for the pattern mathematics. (The design entries
// keep their 8-digit pi of antenna/antenna.h: the figures they print were
// computed with it.)
#pragma once

constexpr double kPi = 3.14159265358979323846;
