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
      {'H',
       {{"10000", "22.86", "10.16", "20", "y", "150", "140", "100", "n", "y",
         kLineToken, kFileToken},
        {"10000", "22.86", "10.16", "15", "n", "y", kLineToken, kFileToken},
        {"10000", "22.86", "10.16", "25", "No"}},
       {"Frequency in MHz: ", "Enter H-plane inside dimension of waveguide in ",
        "Enter E-plane inside dimension of waveguide in ",
        "Enter desired gain of horn in dB: ",
        "Do you want to change horn dimensions [Yes or No]?  ",
        "Enter axial length of horn in ", "Enter H-plane aperture of horn in ",
        "Enter E-plane aperture of horn in ",
        "Do you want to make a PostScript template [Yes or No]?  ",
        " Horn description line: ",
        "File name for horn template (should be .PS ): "}},
      {'E',
       {{"10000", "22.86", "10.16", "150", "140", "100", "y", kLineToken,
         kFileToken},
        {"10000", "22.86", "10.16", "150", "200", "150", "y", kLineToken,
         kFileToken}},
       {"Enter axial length of horn in ", "Enter E-plane aperture of horn in ",
        "Do you want to make a PostScript template [Yes or No]?  ",
        "File name for horn template (should be .PS ): "}},
      {'F',
       {{"10000", "22.86", "10.16", "0.6", "n", "y", kLineToken, kFileToken},
        {"10000", "22.86", "10.16", "0.4"},
        {"10000", "22.86", "10.16", "1.2", "y", "100", "80", "60", "n", "n"}},
       {"Enter f/D to be illuminated: ",
        "Do you want to change horn dimensions [Yes or No]?  ",
        "File name for horn template (should be .PS ): "}},
      {'L',
       {{"10000", "300", "20", "22.86", "10.16", "100", "70", "60", "d", "y",
         kFileToken},
        {"10000", "1200", "20", "22.86", "10.16", "100", "80", "60", "d", "y",
         kFileToken},
        {"10000", "300", "20", "22.86", "10.16", "30", "30", "12", "d", "n"},
        {"10000", "300", "10", "300", "30"}},
       {"Save this lens design to file (yes or NO) ", "Enter output filename: ",
        "Enter D to display lens design dimensions: "}},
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
      // the lens design report, which ends with its sketch
      "                   Radius of curvature            \n\n\n",
  };
  return endings;
}
