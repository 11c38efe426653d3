#include "measure/nf_corr.h"

#include <optional>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "measure/gain_from_nf.h"
#include "measure/length_input.h"
#include "shell/console.h"
#include "shell/units.h"

namespace {

const char kNoYFactor[] =
    "Y factor: no value; the excess noise setting is too far above this "
    "reading to compute with.";

}  // namespace

void nf_corr(Console& con) {
  con.out << "\n\n Correction of PANFI readings to Antenna Gain\n\n";
  Antenna antenna;
  antenna.get_freq(con);
  PANFI_corr(antenna, con);
}

void PANFI_corr(Antenna& antenna, Console& con) {
  const float Tex_dB =
      con.number_float("\nPANFI calibration setting - Excess noise in dB: ");
  const float std_db = con.number_float("\nGain of standard gain antenna: ");
  con.out << "\n\n";
  double nf = 0.0;
  con.out << "Enter a negative Noise Figure to return to Main Menu\n\n\n";

  // Only the reading for the antenna under test ends the measurement, and
  // only once its pass is complete.
  while (!(nf < 0.0)) {
    const double std_nf =
        con.number("\nIndicated Noise Figure for Standard gain antenna: ");
    const std::optional<double> Y_std = y_factor_db(Tex_dB, std_nf);
    con.out.precision(3);
    if (Y_std)
      con.out << "\n            Y factor = " << *Y_std << " dB\n\n";
    else
      con.refuse(kNoYFactor);

    nf = con.number("\nIndicated Noise Figure for antenna under test: ");
    const std::optional<double> Y_db = y_factor_db(Tex_dB, nf);
    con.out.precision(3);
    if (Y_db)
      con.out << "\n           Y factor = " << *Y_db << " dB\n\n";
    else
      con.refuse(kNoYFactor);

    std::optional<double> G_db;
    if (Y_std && Y_db) G_db = corrected_gain_dbi(*Y_db, *Y_std, std_db);
    con.out.precision(3);
    if (G_db)
      con.out << "      Corrected gain = " << *G_db << " dBi\n\n";
    else
      con.refuse("Corrected gain: no value without both Y factors.");

    const float dia = positive_length_mm_float(
        con, std::string("Aperture diameter in ") + units + ": ", metric);
    antenna.directivity = uniform_directivity(dia, antenna.wavelength);
    std::optional<double> efficiency;
    if (G_db) efficiency = aperture_efficiency(*G_db, antenna.directivity);
    con.out.precision(2);
    if (efficiency) {
      antenna.efficiency = *efficiency;
      con.out << "\n\n      Aperture efficiency = "
              << antenna.efficiency * 100.0 << " %\n\n\n";
    } else if (G_db) {
      con.refuse("Aperture efficiency: no value; the corrected gain is too "
                 "large to compute with.");
    } else {
      con.refuse("Aperture efficiency: no value without a corrected gain.");
    }
  }
}
