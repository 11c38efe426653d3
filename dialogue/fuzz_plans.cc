#include "dialogue/fuzz_plans.h"

const char kFileToken[] = "@FILE";
const char kLineToken[] = "@LINE";

std::vector<EntryPlan> fuzz_plans() {
  return {
      {'U', {{"y"}, {"n"}}, {"(Yes or No) "}},
      {'I',
       {{"y", kFileToken}, {"n"}},
       {"Write this information to file (Yes or No) ", "Enter output filename: "}},
      {'P', {{kFileToken}}, {"Enter output filename: "}},
  };
}

const std::vector<std::string>& complete_text_endings() {
  static const std::vector<std::string> endings = {
      // the information text and the printing help
      "'Q' for Quit ends the program.\n\n\n",
      "      The batch files are as follows:\n\n",
  };
  return endings;
}
