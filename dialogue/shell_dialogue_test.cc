// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The program's start-up, menu, pause, units, help screens and input rules,
// run as a user would run it with a scripted session.
#include <gtest/gtest.h>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/screens.h"

namespace {


const char kStart[] =
    "\n KOVRIS v3.0 *BETA* - designs, makes calculations, and draws \n"
    "            construction templates for microwave \n"
    "            horn, lens, and parabolic dish antennas. \n\n"
    "Hit <ENTER> key to continue";



TEST(StartUp, BannerMenuAndQuitByteForByte) {
  RunResult r = run_kovris("\nq");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kBanner) + kStart + kMenu);
  EXPECT_EQ(r.err, "");
}

TEST(Menu, UnknownKeysSayHuhThenPause) {
  // J, K, S, V and digits have no entry; each gives one "Huh?" and a pause.
  for (const char* key : {"J", "k", "S", "v", "7", "0"}) {
    RunResult r = run_kovris(std::string("\n") + key + "\nc\nQ\n");
    EXPECT_EQ(r.status, 0) << key;
    EXPECT_EQ(r.out, std::string(kBanner) + kStart + kMenu + "Huh?" + kPause +
                         kMenu)
        << key;
  }
}

TEST(Menu, EndOfInputAtMenuStartOrPauseEndsWithStatusZero) {
  for (const char* input : {"", "\n", "\nJ\n", "\nJ\n   \n"}) {
    RunResult r = run_kovris(input);
    EXPECT_EQ(r.status, 0) << "[" << input << "]";
    EXPECT_EQ(r.err, "") << "[" << input << "]";
  }
}

TEST(Menu, AMultiByteOrEscapeKeyInAScriptIsOneKey) {
  // As at a terminal: one "Huh?", and the script stays in step.
  for (const char* key : {"\xc3\xa9", "\xe2\x82\xac", "\x1b[A", "\x1bOP",
                          "\x1b[15~"}) {
    RunResult r = run_kovris(std::string("\n") + key + "\nc\nQ\n");
    EXPECT_EQ(r.status, 0) << key;
    EXPECT_EQ(r.out, std::string(kBanner) + kStart + kMenu + "Huh?" + kPause +
                         kMenu)
        << key;
  }
}

TEST(StartUp, AByteOrderMarkBeforeTheScriptIsSkipped) {
  // A script saved by an editor that marks UTF-8 files.
  RunResult r = run_kovris("\xef\xbb\xbf\nJ\nc\nq");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kBanner) + kStart + kMenu + "Huh?" + kPause +
                       kMenu);
  EXPECT_EQ(r.err, "");
}

TEST(Menu, ByteThreeEndsLikeCtrlC) {
  RunResult r = run_kovris("\n\x03" "J\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kBanner) + kStart + kMenu);
}

TEST(Units, TwiceSwitchesThereAndBack) {
  RunResult r = run_kovris("\nu y\nc\nu\ny\nc\nU\nn\nc\nq\n");
  EXPECT_EQ(r.status, 0);
  const std::string ask = " \n\nChange to alternate units(Yes or No) ";
  EXPECT_EQ(r.out,
            std::string(kBanner) + kStart + kMenu +
                " \n\nCurrently using Metric  units for dimensions\n" + ask +
                kPause + kMenu +
                " \n\nCurrently using English units for dimensions\n" + ask +
                kPause + kMenu +
                " \n\nCurrently using Metric  units for dimensions\n" + ask +
                kPause + kMenu);
}

TEST(InputRules, WhatIsLeftAfterThePauseGivesTheNextMenuKey) {
  // In a scripted session the pause takes "c" and the "u" after it is the
  // next menu key; a bare ENTER at the pause does not continue.
  RunResult r = run_kovris("\nJ\n\n\nc u\ny\nc\nq\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kBanner) + kStart + kMenu + "Huh?" + kPause +
                       kMenu +
                       " \n\nCurrently using Metric  units for dimensions\n" +
                       " \n\nChange to alternate units(Yes or No) " + kPause +
                       kMenu);
}

TEST(InputRules, StartUpReadTakesOneCharacterOnly) {
  // "xq": the x answers the start-up read, the q is the first menu key.
  RunResult r = run_kovris("xq\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kBanner) + kStart + kMenu);
}

TEST(InputRules, NonNumbersAreReportedAndThePromptAskedAgain) {
  // "abc 12": the whole line is discarded; "0,6" is a decimal comma, not 0;
  // then 10000 answers. The frequency prompt, from its "\n", comes again
  // after each, and each refusal is one line on the error stream.
  RunResult r = run_kovris("\nr\nabc 12\n0,6\n10000\n600 30 2\nc\nq\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(count_of(r.out, "\nFrequency in MHz: "), 3);
  EXPECT_EQ(count_of(r.err, "\n"), 2) << r.err;
  EXPECT_NE(r.err.find("\"abc 12\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\"0,6\""), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("Rayleigh distance"), std::string::npos);
}

TEST(InputRules, EndOfInputInsideAnEntryEndsWithStatusOne) {
  RunResult r = run_kovris("\nu\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("input ended"), std::string::npos);
  EXPECT_EQ(count_of(r.err, "\n"), 2);  // one line, after a line end
}

}  // namespace
