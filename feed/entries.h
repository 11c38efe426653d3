// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The door of the feed room: what a feed's sampled pattern
// (radiation/sampled_pattern.h), whatever computed it, gives a dish: the
// summary and its lines (feed/feed_summary.h), made from the phase centres
// (feed/phase_centre.h), the rim angle and space attenuation
// (feed/dish_feed.h), the factored efficiency (feed/feed_efficiency.h) and
// the dish's gain and beamwidth (feed/dish_gain.h).
#pragma once

#include "feed/feed_summary.h"
