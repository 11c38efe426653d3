// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entries of measurement: the test range, gain from noise-figure
// readings, receiver noise from sky and ground.
#pragma once

class Console;

/// Entry R: the heading, the frequency, then the range dialogue.
void range(Console& con);

/// Entry M: the heading, the frequency, then the meter dialogue.
void nf_corr(Console& con);

/// Entry N: the heading, then the sky/ground dialogue. No frequency is asked.
void noise_sky_ground(Console& con);
