// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entries of the rectangular horns.
#pragma once

class Console;

/// Entry H: designs the optimum horn for a gain of 10 to 25 dB, evaluates it,
/// lets the user change the dimensions and evaluate again, and offers the
/// cutting template.
void newhorn(Console& con);

/// Entry E: evaluates a horn of measured dimensions and offers a template to
/// copy it.
void oldhorn(Console& con);

/// Entry F: a feed horn for a dish of given f/D from the G3RPE curves, then
/// as entry H.
void feedhorn(Console& con);
