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
      {'R',
       {{"10000", "600", "30", "2"}, {"2997.92456", "500", "4.999", "1.599"}},
       {"Frequency in MHz: ", "to be measured, in  mm.  : ",
        "Enter desired range length in meters: ",
        "Enter desired measurement height in meters: "}},
      {'M',
       {{"10000", "15.2", "20", "3.5", "2.0", "150", "-1", "-1", "150"},
        {"10000", "15.2", "20", "15.2", "-1", "150"}},
       {"Excess noise in dB: ", "Gain of standard gain antenna: ",
        "Noise Figure for Standard gain antenna: ",
        "Noise Figure for antenna under test: ", "Aperture diameter in "}},
      {'N',
       {{"10", "290", "3", "10", "0"}, {"300", "290", "3", "-1"}},
       {"cold sky in K: ", "ground in K: ", "in dB: "}},
  };
}

const std::vector<std::string>& complete_text_endings() {
  static const std::vector<std::string> endings = {
      // the information text and the printing help
      "'Q' for Quit ends the program.\n\n\n",
      "-r60x60 -o \"${2:-/dev/lp0}\" -- \"$1\"\n",
  };
  return endings;
}
