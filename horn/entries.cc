/*
 * Runs the three horn dialogues. Each fills a fresh Horn with frequency and waveguide, gets the
 * dimensions from a gain, from measurements or from an f/D, evaluates them and offers the
 * template. A `bad` of 3 or more after the waveguide or the aperture check ends the entry early.
 */
#include "horn/entries.h"

#include <ostream>

#include "horn/horn.h"
#include "console/console.h"

namespace {

const char kChangeQuestion[] =
    "\nDo you want to change horn dimensions [Yes or No]?  ";
const char kTemplateQuestion[] =
    "\nDo you want to make a PostScript template [Yes or No]?  ";

/// Evaluates, and again after each change of dimensions, until the user
/// wants no more changes.
void evaluate_and_change(Horn& h, Console& con) {
  // The loop is left only right after an evaluation, so the flare angles fit the last dimensions
  // when offer_template calls coords.
  for (;;) {
    evaluate_horn(h, con);
    if (con.letter(kChangeQuestion) != 'Y') break;
    h.horn_dimensions(con);
  }
}

void offer_template(Horn& h, Console& con) {
  if (con.letter(kTemplateQuestion) == 'Y') {
    h.coords();
    h.PS_template(con);
  }
}

}  // namespace

const Range& feed_f_over_d_range() {
  /// Beyond an f/D of 100 the horn is hundreds of wavelengths wide, no feed
  /// at all.
  static const Range range = Range::above_up_to(0.0, 100.0);
  // The static object lives on after the call, so the reference stays valid.
  return range;
}

// The report comes last because it prints what the calls before it store in the record.
void evaluate_horn(Horn& h, Console& con) {
  h.simple_gain();
  h.horn_angles();
  h.horn_calcgain(con);
  h.horn_phasecenters(con);
  h.write_data(con.out, 1);
}

void newhorn(Console& con) {
  con.out << "\n\nDESIGN A HORN ANTENNA AND GENERATE A CONSTRUCTION TEMPLATE\n\n";
  Horn a;
  a.get_freq(con);
  a.get_wg(con);
  if (a.bad >= 3) return;
  a.lookup(con);
  evaluate_and_change(a, con);
  offer_template(a, con);
}

void oldhorn(Console& con) {
  con.out << "\n\nHORN ANTENNA CALCULATIONS AND CONSTRUCTION TEMPLATE "
          << "GENERATION\n\n";
  Horn a;
  a.get_freq(con);
  a.get_wg(con);
  if (a.bad >= 3) return;
  a.horn_dimensions(con);
  a.check_aperture(con);
  if (a.bad >= 3) return;
  evaluate_horn(a, con);
  offer_template(a, con);
}

void feedhorn(Console& con) {
  con.out << "\n\nDESIGN A RECTANGULAR FEEDHORN FROM G3RPE CURVES \n"
          << " AND GENERATE A CONSTRUCTION TEMPLATE\n\n";
  Horn fh;
  fh.get_freq(con);
  fh.get_wg(con);
  if (fh.bad >= 3) return;
  const double target_f_over_D = con.number(
      "\nEnter f/D to be illuminated: ", feed_f_over_d_range());
  fh.G3RPE_approximation(con, target_f_over_D);
  fh.check_aperture(con);
  if (fh.bad >= 3) return;
  evaluate_and_change(fh, con);
  offer_template(fh, con);
}
