// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The door of the pattern room: a horn's E- and H-plane far fields by the
// aperture method (pattern/far_field.h), their beamwidths
// (pattern/beamwidth.h), the table of their levels (pattern/pattern_report.h),
// the plot of both planes (pattern/pattern_plot.h) and the program's own
// closed-form gain of the horn (pattern/closed_form_gain.h). The commands
// that print them, `kovris pattern` and `kovris simulate`, stand on the top
// floor (shell/pattern_commands.h), where they take the feed room's summary
// too.
#pragma once

#include "pattern/beamwidth.h"
#include "pattern/closed_form_gain.h"
#include "pattern/far_field.h"
#include "pattern/pattern_plot.h"
#include "pattern/pattern_report.h"
