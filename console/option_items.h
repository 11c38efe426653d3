// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The comma lists of a repeatable option (--point DEPTH,POSITION, --readings
// STD_NF,AUT_NF[,DIAMETER]): split into the items as typed, so that each
// item is then read, and refused, in the words of a single value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// The comma-separated items of `text` as typed, when there are from
/// `least` to `most` of them and each is a plain decimal number
/// (console/options.h; one too large for a double counts, its own reading
/// refuses it); otherwise nullopt.
std::optional<std::vector<std::string>> number_items(const std::string& text,
                                                     std::size_t least,
                                                     std::size_t most);
