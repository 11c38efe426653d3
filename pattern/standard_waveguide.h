// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The standard rectangular waveguides live on the antenna floor, where the
// horn commands find them too.
#pragma once

#include "antenna/standard_waveguide.h"
