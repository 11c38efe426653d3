// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The options of the dish as a whole (feed/dish_whole.h), which `kovris
// pattern` and `kovris simulate` both take beside their dish's --fd (or
// --rim-angle) and --dish: read from the command's options and checked,
// each fault one usage error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/options.h"
#include "feed/dish_whole.h"

/// --surface-rms, --elevation, --sky-temp, --ground-temp, --e-plane,
/// --receiver-temp, --receiver-nf, --line-loss and --dish-plot.
extern const std::vector<OptionSpec> kDishWholeOptions;

struct DishWholeOptions {
  DishWholeRequest request;
  std::optional<std::string> plot;  ///< --dish-plot FILE
};

/// The options given in `o` into `into`, the surface error in mm (typed in
/// inches with `inches`); the one line of the usage error when a value is
/// not a number or out of its range, or when an option lacks the one it
/// needs: all of them a dish's diameter (`dish_given`), the noise's own an
/// elevation, a receiver not both its temperature and its noise figure.
std::optional<std::string> read_dish_whole_options(const Options& o,
                                                   bool inches,
                                                   bool dish_given,
                                                   DishWholeOptions& into);
