// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The door of the feed room: what a feed's sampled pattern
// (radiation/sampled_pattern.h), whatever computed it, gives a dish: the
// summary and its lines (feed/feed_summary.h), made from the phase centres
// (feed/phase_centre.h), the rim angle and space attenuation
// (feed/dish_feed.h), the factored efficiency (feed/feed_efficiency.h) and
// the dish's gain and beamwidth (feed/dish_gain.h); and the dish as a whole
// (feed/dish_whole.h): its own pattern and plot (feed/dish_pattern.h,
// feed/dish_plot.h), its surface's loss, its noise and G/T, asked for by
// the options of feed/dish_options.h.
#pragma once

#include "feed/dish_options.h"
#include "feed/dish_plot.h"
#include "feed/dish_whole.h"
#include "feed/feed_summary.h"
