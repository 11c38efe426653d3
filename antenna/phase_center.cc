// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/phase_center.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/fresnel.h"
#include "antenna/horn_figures.h"
#include "console/message_break.h"

// Places a horn's phase centre in each plane from Fresnel integrals, and withholds the figure
// where their error bounds contradict each other. horn_phase_centres narrows the lengths to float
// and calls Phase_center once per plane; that scales them to wavelengths and hands over to
// E_Phase_Center or H_Phase_Center, which evaluate epc or hpc three times: on the integrals and on
// both sets of bounds. NaN means "no figure" all along this path. The flag ph_init is shared, and
// whichever plane function runs first clears it.
int ph_init = 1;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A length that a float parameter can hold.
bool fits_float(double x) { return std::isfinite(x) && std::fabs(x) <= FLT_MAX; }

}  // namespace

void phase_init() { ph_init = 0; }

bool phase_center_known(double pc) { return std::isfinite(pc); }

double epc(double l, double q, double c2, double s2, double C, double S) {
  const double d = C * C + S * S;
  if (d == 0.0) return kNaN;
  return l * (1 - q * (c2 * C + s2 * S) / d);
}

double hpc(double l, double r, double t, double c, double s) {
  const double d = c * c + s * s;
  if (d == 0.0) return kNaN;
  return l * (1 + (r * c + t * s) / d);
}

double E_Phase_Center(double a, double v, double l, double& lv, double& hv) {
  if (ph_init != 0) phase_init();
  // The Fresnel argument of the aperture's edge. An aperture of 3.336 wavelengths on a slant of
  // 5.223 has v = 1.616 and q = 1.032.
  const double q = a / (2 * v);
  double fcl, fch, fsl, fsh;
  const double fc = fresnel_cos(q, fcl, fch);
  const double fs = fresnel_sin(q, fsl, fsh);
  // Pi2 is read only after the Fresnel calls above, which see to it that it is set; keep that
  // order.
  const double c2 = std::cos(Pi2 * q * q);
  const double s2 = std::sin(Pi2 * q * q);
  const double result = epc(l, q, c2, s2, fc, fs);
  hv = epc(l, q, c2, s2, fch, fsh);
  lv = epc(l, q, c2, s2, fcl, fsl);
  return result;
}

double H_Phase_Center(double a, double v, double l, double& lv, double& hv) {
  if (ph_init != 0) phase_init();
  // Pi2 is needed before the first Fresnel integral of this plane; the E
  // plane, computed first, has normally set it already.
  if (lib_init != 0) fresnel_init();
  // The half-cosine field splits into two terms of quadratic phase, which shifts the edge argument
  // a / (2v) by v / a to either side. With a = 4.670 and v = 1.639, U = 1.776 and W = -1.074. W is
  // negative whenever a^2 exceeds 2 v^2.
  const double U = v / a + a / (2 * v);
  const double W = v / a - a / (2 * v);
  const double u2 = Pi2 * U * U;
  const double w2 = Pi2 * W * W;
  const double R = W * std::cos(u2) - U * std::cos(w2);
  const double T = U * std::sin(w2) - W * std::sin(u2);
  double sul, suh, swl, swh, cul, cuh, cwl, cwh;
  const double su = fresnel_sin(U, sul, suh);
  const double sw = fresnel_sin(W, swl, swh);
  const double cu = fresnel_cos(U, cul, cuh);
  const double cw = fresnel_cos(W, cwl, cwh);
  const double CD = cu - cw;
  // The lowest a difference can be is the low bound of its first term less the high bound of its
  // second. The sine pair is taken as W minus U, the reverse of the cosine pair, so its bounds
  // swap accordingly.
  const double CDL = cul - cwh;
  const double CDH = cuh - cwl;
  const double SD = sw - su;
  const double SDL = swl - suh;
  const double SDH = swh - sul;
  const double result = hpc(l, R, T, CD, SD);
  hv = hpc(l, R, T, CDH, SDH);
  lv = hpc(l, R, T, CDL, SDL);
  return result;
}

double Phase_center(char plane, float aperture, float guide, float wavelength,
                    float Horn_length, std::ostream& err) {
  // Written as negated comparisons so that NaN is turned away along with zero and negative
  // lengths.
  if (!(wavelength > 0) || !(aperture > 0)) return kNaN;
  const double Ap_lambda = aperture / wavelength;
  const double side_length =
      std::sqrt(((aperture - guide) / 2) * ((aperture - guide) / 2) +
                Horn_length * Horn_length) /
      wavelength;
  // Lengths that fit a float can still overflow or vanish once squared or divided: 1e20 mm fits,
  // its square does not.
  if (!(Ap_lambda > 0) || !(side_length > 0) || !std::isfinite(Ap_lambda) ||
      !std::isfinite(side_length))
    return kNaN;
  const double v = std::sqrt(side_length / 2);
  double dmin, dmax;
  // Any letter other than 'E' is computed as the H plane.
  const double PC = plane == 'E'
                        ? E_Phase_Center(Ap_lambda, v, side_length, dmin, dmax)
                        : H_Phase_Center(Ap_lambda, v, side_length, dmin, dmax);
  // Has to come before the order test: NaN compares unequal to everything, so it would pass for
  // misordered bounds and print words where none are due.
  if (!std::isfinite(PC) || !std::isfinite(dmin) || !std::isfinite(dmax))
    return kNaN;
  // Equality holds only when the bounds do not differ in sign and dmax is at least as large in
  // magnitude. For 0.30 and 0.25 both sides are 0.05; swapped, the left is -0.05; for 0.3 and -0.1
  // it is 0.2 against 0.4.
  if (std::fabs(dmax) - std::fabs(dmin) != std::fabs(dmax - dmin)) {
    // The bounds came out in the wrong order: the rule has no answer for
    // this plane, and the formula's figure is no phase centre. Say what
    // holds instead, and give no figure.
    if (aperture == guide)
      err << " \n\nNo flare in the " << plane
          << "-plane: the phase front at the mouth is flat.\n\n";
    else
      err << " \n\nThe " << plane
          << "-plane flare is outside the range of this phase-centre rule,"
          << message_break
          << "which cannot place its phase centre; kovris pattern gives it "
             "from the"
          << message_break << "aperture field.\n\n";
    return kNaN;
  }
  // A result of 0.8 wavelength tolerates a spread of 0.05. A negative result makes the limit
  // negative, so it warns on any aperture over one wavelength.
  if (std::fabs(dmax - dmin) > PC / 16 && Ap_lambda > 1) {
    err << " \n\nEXCESSIVE ERROR in " << plane << "_Phase_Center function \n\n";
  }
  return PC;
}

HornPhaseCentres horn_phase_centres(const HornSizes& h,
                                    std::vector<std::string>& said) {
  // Converting a double beyond the float range is undefined in C++, so this is settled before any
  // cast. One length that does not fit costs both planes their figure.
  const bool fits = fits_float(h.wavelength) && fits_float(h.axial_length) &&
                    fits_float(h.E_aperture) && fits_float(h.E_wg) &&
                    fits_float(h.H_aperture) && fits_float(h.H_wg);
  HornPhaseCentres pc;
  // The rule gives its words on a stream; each plane's are one message.
  std::ostringstream e_words, h_words;
  pc.E = fits ? Phase_center('E', static_cast<float>(h.E_aperture),
                             static_cast<float>(h.E_wg),
                             static_cast<float>(h.wavelength),
                             static_cast<float>(h.axial_length), e_words)
              : kNaN;
  pc.H = fits ? Phase_center('H', static_cast<float>(h.H_aperture),
                             static_cast<float>(h.H_wg),
                             static_cast<float>(h.wavelength),
                             static_cast<float>(h.axial_length), h_words)
              : kNaN;
  for (const std::ostringstream* w : {&e_words, &h_words})
    if (!w->str().empty()) said.push_back(w->str());
  return pc;
}
