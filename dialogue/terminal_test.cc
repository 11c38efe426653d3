// The menu key at a real (pseudo-)terminal.
#include <gtest/gtest.h>

#include "dialogue/support/kovris_run.h"

namespace {

TEST(TerminalPlaceholder, Builds) { SUCCEED(); }

}  // namespace
