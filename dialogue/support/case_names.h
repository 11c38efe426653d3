// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Names for the cases of a parameterised test, from the text that says
// what each case is.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

/// The case's `what` with every character but a letter or digit turned into
/// '_' (test names allow nothing else): give it to INSTANTIATE_TEST_SUITE_P.
struct NameFromWhat {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string n = info.param.what;
    for (char& ch : n)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
  }
};
