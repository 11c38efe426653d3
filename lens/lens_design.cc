// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/lens_design.h"

#include <cmath>

#include "antenna/antenna.h"
#include "antenna/horn_figures.h"
#include "antenna/phase_center.h"
#include "console/length.h"
#include "console/units.h"

using kovris::crad;

namespace {

/// Full-precision pi, for the test that the beam is narrower than a half
/// turn (the 8-digit `pi` is a little larger than the true half turn).
const double kHalfTurn = std::acos(-1.0);

}  // namespace

int plate_count(double diameter, double spacing) {
  const double pairs = diameter / (spacing * 2.0);
  // Decide the overflow before any conversion: also catches infinity.
  if (!(pairs < kMaxPlates + 1.0)) return kMaxPlates + 1;
  int n = pairs > 0.0 ? static_cast<int>(pairs) : 0;
  if (diameter - n * 2.0 * spacing > spacing * 0.5) ++n;
  return n > kMaxPlates ? kMaxPlates + 1 : n;
}

double lens_diameter(int plates, double spacing) {
  return plates * 2.0 * spacing;
}

double lens_gain(double diameter, double E_aperture) {
  return 10.0 * std::log10((diameter / E_aperture) * (diameter / E_aperture));
}

double plate_index(double wavelength, double spacing) {
  const double cut = wavelength / (spacing * 2.0);
  return std::sqrt(1.0 - cut * cut);
}

double horn_E_beamwidth(double E_aperture, double wavelength) {
  return (56.0 / (E_aperture / wavelength)) / crad;
}

bool horn_beam_fits_lens(double E_aperture, double wavelength) {
  if (!(E_aperture > 0.0) || !(wavelength > 0.0)) return false;
  if (!(E_aperture / wavelength > 0.0)) return false;  // underflowed
  // The same beamwidth the lens will use. Beyond 180 degrees the tangent of
  // the half beam turns negative, and far beyond it positive again, so both
  // the angle and the tangent are tested.
  const double beamwidth = horn_E_beamwidth(E_aperture, wavelength);
  return beamwidth < kHalfTurn && std::tan(beamwidth / 2.0) > 0.0;
}

double smallest_E_aperture(double wavelength) {
  return 56.0 / (crad * kHalfTurn) * wavelength;
}

double focal_length(double diameter, double beamwidth) {
  return diameter / (std::tan(beamwidth / 2.0) * 2.0);
}

double curve_radius(double index, double focal_length) {
  return (1.0 - index) * focal_length;
}

bool curve_reaches(double radius, int i, double spacing) {
  return radius > 0.0 && i * spacing <= radius;
}

double curve(double radius, int i, double spacing) {
  const double theta = std::asin(i * spacing / radius);
  const double radius_N = std::cos(theta) * radius;
  return radius_N;
}

double zone_step(double wavelength, double index) {
  return wavelength / (1.0 - index);
}

// ------------------------------------------------------------- the design

LensFeed lens_feed(const HornSizes& horn) {
  LensFeed feed;
  feed.H_wg = horn.H_wg;
  feed.E_wg = horn.E_wg;
  feed.axial_length = horn.axial_length;
  feed.H_aperture = horn.H_aperture;
  feed.E_aperture = horn.E_aperture;
  feed.gain_dbi = corrected_horn_gain(horn, horn_flare_angles(horn),
                                      feed.messages);
  const HornPhaseCentres centres = horn_phase_centres(horn, feed.messages);
  feed.E_phase_center = centres.E;
  feed.H_phase_center = centres.H;
  return feed;
}

const char* spacing_problem(double spacing, double wavelength) {
  if (wavelength / 2.0 > spacing)
    return " ERROR - lens plate spacing below cutoff \n";
  if (spacing >= wavelength)
    return " ERROR - lens plate spacing greater than wavelength \n";
  return nullptr;
}

std::string diameter_problem(double diameter, double spacing) {
  const int plates = plate_count(diameter, spacing);
  if (plates == 0)
    return "The lens diameter must be more than half the plate spacing "
           "(more than " +
           length_text(spacing * 0.5, UnitWord::kPromptWord) +
           "); enter the diameter again.";
  if (plates > kMaxPlates)
    return "The lens diameter must give at most 32767 plates on each side "
           "of the centre plate (at most about " +
           length_text((2.0 * kMaxPlates + 0.5) * spacing,
                       UnitWord::kPromptWord) +
           "); enter the diameter again.";
  return "";
}

HornFeedProblem horn_feed_problem(double E_aperture, double wavelength) {
  if (horn_beam_fits_lens(E_aperture, wavelength)) return {};
  const std::string smallest =
      length_text(smallest_E_aperture(wavelength), UnitWord::kPromptWord);
  if (!horn_beam_fits_lens(kMaxHornDimension * metric, wavelength))
    return {"No horn can feed a lens at this frequency: horn dimensions "
            "go up to " +
                length_text(kMaxHornDimension * metric, UnitWord::kPromptWord) +
                ", and its E-plane aperture would have to be more than " +
                smallest,
            true};
  return {"The E-plane aperture of the horn must be more than 0.3111 "
          "wavelength (" + smallest +
              ") to feed a lens: a smaller one has a beamwidth of 180 degrees "
              "or more, and no focal length. Enter the horn dimensions again.",
          false};
}

const char* guide_problem(double H_wg, double H_aperture) {
  return guide_wider_than_aperture(H_wg, H_aperture)
             ? kGuideWiderThanAperture
             : nullptr;
}

namespace {

/// The refusal of the first answer that `design_lens` cannot take; "" when
/// it takes them all.
std::string input_refusal(const LensInput& in) {
  if (const char* problem = spacing_problem(in.spacing, in.wavelength))
    return problem;
  std::string problem = diameter_problem(in.diameter, in.spacing);
  if (!problem.empty()) return problem;
  problem = horn_feed_problem(in.feed.E_aperture, in.wavelength).words;
  if (!problem.empty()) return problem;
  if (const char* guide = guide_problem(in.feed.H_wg, in.feed.H_aperture))
    return guide;
  return "";
}

/// Two phase centres further apart than this, in wavelengths, call for the
/// H-plane compensation.
constexpr double kPhaseCenterSpread = 0.062;

}  // namespace

Lens design_lens(const LensInput& in) {
  Lens lens;
  lens.wavelength = in.wavelength;
  lens.spacing = in.spacing;
  lens.feed = in.feed;
  lens.diameter = in.diameter;
  lens.refusal = input_refusal(in);
  if (!lens.refusal.empty()) return lens;

  const LensFeed& feed = in.feed;
  lens.plates = plate_count(in.diameter, in.spacing);
  lens.diameter = lens_diameter(lens.plates, in.spacing);
  lens.gain_over_horn = lens_gain(lens.diameter, feed.E_aperture);
  lens.index = plate_index(in.wavelength, in.spacing);
  lens.E_beamwidth = horn_E_beamwidth(feed.E_aperture, in.wavelength);
  lens.focal_length = focal_length(lens.diameter, lens.E_beamwidth);

  // Two phase centres are needed to judge their difference; where the rule
  // could not place one of them, the lens gets no H-plane compensation, and
  // the report says that nobody judged it, not that none is needed.
  const bool both = phase_center_known(feed.E_phase_center) &&
                    phase_center_known(feed.H_phase_center);
  lens.compensate =
      both && std::fabs(feed.E_phase_center - feed.H_phase_center) >
                  kPhaseCenterSpread;
  if (lens.compensate)
    lens.warnings.push_back(kPhaseCorrectionAdvised);
  else if (!both)
    lens.warnings.push_back(kPhaseCorrectionUnjudged);

  // The focus sits at the E-plane phase centre inside the horn.
  if (phase_center_known(feed.E_phase_center))
    lens.horn_to_curve_centre =
        lens.focal_length - feed.E_phase_center * in.wavelength;

  lens.curve_radius = curve_radius(lens.index, lens.focal_length);
  // With phase compensation the H-plane phase centre calls for its own
  // focal length; the shift brings it in by moving the plate centres of a
  // double-curved lens.
  if (lens.compensate)
    lens.compensated_radius = curve_radius(
        lens.index,
        (feed.H_phase_center - feed.E_phase_center) * in.wavelength +
            lens.focal_length);
  if (lens.big()) lens.warnings.push_back(kBigLens);
  const int tabled = lens.big() ? kReportPlates : lens.plates;
  for (int i = 1; i <= tabled; ++i) {
    const PlateRow row = plate_row(lens.curve_radius, i, in.spacing,
                                   lens.compensated_radius);
    if (row.width_increase) lens.width_increase = *row.width_increase;
    lens.beyond_curve = lens.beyond_curve || !row.double_radius ||
                        !row.width_increase ||
                        (lens.compensated_radius && !row.shift);
    lens.rows.push_back(row);
  }
  if (lens.beyond_curve) lens.warnings.push_back(kBeyondCurveNote);
  lens.step = zone_step(in.wavelength, lens.index);
  return lens;
}

const char kPhaseCorrectionAdvised[] =
    "     Phase correction may be in order,\n"
    "      or you might want a different horn";

const char kPhaseCorrectionUnjudged[] =
    "     Phase correction cannot be judged without both phase centers";

const char kBigLens[] =
    "This is a pretty big lens, so only 50 plates calculated";

const char kBeyondCurveNote[] =
    "\n  A plate marked beyond curve lies farther from the axis than that "
    "curve's\n"
    "  radius and cannot follow it: a horn with a wider E-plane aperture\n"
    "  gives a longer focal length and a larger radius.\n";
