// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/solver_results.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <sstream>

#include "drawing/measure.h"

#ifdef KOVRIS_HAVE_HDF5
#include <hdf5.h>
#endif

namespace {

// Turns the output of the field solver and its far-field tool into the figures of a horn:
// reflection at the port, directivity and the two principal-plane patterns. The port's voltage and
// current are read as time signals, and `port_s11` takes both to one frequency by a Fourier sum
// before splitting off the incident wave. The far field is read into a grid indexed by phi, then
// theta, from which directivity and patterns are computed. Both readers report failure by an empty
// result with the reason in `why`.
constexpr double kC0 = 299792458.0;  // m/s, the solver's speed of light
constexpr double kZ0 = 376.730313668;  // ohm, free space

}  // namespace

// Blank lines and lines starting with '%' are skipped; whatever follows the first two numbers of a
// line is ignored. One malformed or non-finite sample rejects the whole file, so no partial signal
// reaches the Fourier sum.
std::optional<TimeSignal> read_port_signal(std::istream& in, std::string& why) {
  TimeSignal s;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '%') continue;
    std::istringstream ls(line);
    double t, v;
    if (!(ls >> t >> v) || !std::isfinite(t) || !std::isfinite(v)) {
      why = "a line of the port's file is not a time and a value: '" + line + "'";
      return std::nullopt;
    }
    s.t.push_back(t);
    s.v.push_back(v);
  }
  if (s.t.size() < 2) {
    why = "the port's file holds fewer than two samples";
    return std::nullopt;
  }
  return s;
}

// The sum is not multiplied by the time step, so its absolute scale has no meaning by itself; it
// serves ratios of signals sampled at the same step. Each signal's own times set the phase, so
// voltage and current may be sampled at different instants.
std::complex<double> fourier_sum(const TimeSignal& s, double f) {
  std::complex<double> sum = 0;
  for (std::size_t k = 0; k < s.t.size(); ++k)
    sum += s.v[k] * std::polar(1.0, -2 * kPi * f * s.t[k]);
  return sum;
}

// Needs `f` above the mode's cut-off (k > kc), or the root is not a real number. `z` is the wave
// impedance of a TE mode. With uf = z * jf the incident wave is all of uf and S11 is 0; with jf =
// 0 it is half of uf and S11 is 1.
std::complex<double> port_s11(const TimeSignal& u, const TimeSignal& i, double f,
                              double kc) {
  const double k = 2 * kPi * f / kC0;
  const double beta = std::sqrt(k * k - kc * kc);
  const double z = k * kZ0 / beta;
  const std::complex<double> uf = fourier_sum(u, f), jf = fourier_sum(i, f);
  const std::complex<double> inc = 0.5 * (uf + z * jf);
  return (uf - inc) / inc;
}

double s11_db(std::complex<double> s) { return 20 * std::log10(std::abs(s)); }

// Left without the 1/(2 Z0) factor, which cancels in the directivity's ratio.
double power_density(const FarFieldGrid& g, std::size_t p, std::size_t t) {
  return std::norm(g.e_theta[p][t]) + std::norm(g.e_phi[p][t]);
}

// Directivity along theta index 0, which must be the axis, not a search for the peak. The sphere
// integral is trapezoidal in theta and gives each phi cut the same weight, so the cuts must be
// evenly spaced round the full circle without repeating the first. A uniform density of 1
// integrates to about 4 pi, giving 1.
double directivity(const FarFieldGrid& g) {
  const std::size_t nt = g.theta.size(), np = g.phi.size();
  double sum = 0;
  for (std::size_t p = 0; p < np; ++p)
    for (std::size_t t = 0; t + 1 < nt; ++t) {
      const double dt = g.theta[t + 1] - g.theta[t];
      sum += 0.5 * dt *
             (power_density(g, p, t) * std::sin(g.theta[t]) +
              power_density(g, p, t + 1) * std::sin(g.theta[t + 1]));
    }
  sum *= 2 * kPi / static_cast<double>(np);
  return 4 * kPi * power_density(g, 0, 0) / sum;
}

SampledPattern principal_planes(const FarFieldGrid& g, double wavelength_mm, double mouth_mm) {
  std::size_t e_plane = 0, h_plane = 0;
  for (std::size_t p = 0; p < g.phi.size(); ++p) {
    if (std::fabs(g.phi[p] - kPi / 2) < std::fabs(g.phi[e_plane] - kPi / 2)) e_plane = p;
    if (std::fabs(g.phi[p]) < std::fabs(g.phi[h_plane])) h_plane = p;
  }
  SampledPattern s;
  s.wavelength_mm = wavelength_mm;
  s.theta = g.theta;
  // The far-field tool keeps its angles in single precision: the ends are
  // the axis and the back exactly.
  if (!s.theta.empty() && std::fabs(s.theta.front()) < 1e-6) s.theta.front() = 0;
  if (!s.theta.empty() && std::fabs(s.theta.back() - kPi) < 1e-6) s.theta.back() = kPi;
  const double k = 2 * kPi / wavelength_mm;
  for (std::size_t t = 0; t < g.theta.size(); ++t) {
    // Moves the phase reference from the origin to the mouth at z = `mouth_mm`: a quarter
    // wavelength turns the phase by -90 degrees on the axis and by nothing at theta = 90 degrees.
    // Magnitudes stay the same.
    const std::complex<double> shift = std::polar(1.0, -k * mouth_mm * std::cos(g.theta[t]));
    s.e.push_back(g.e_theta[e_plane][t] * shift);
    s.h.push_back(g.e_phi[h_plane][t] * shift);
  }
  return s;
}

#ifdef KOVRIS_HAVE_HDF5
namespace {

// Reads a dataset of any shape as one flat run of doubles, HDF5 converting from the stored type.
// An empty dataset counts as a failure.
bool read_vector(hid_t file, const char* name, std::vector<double>& out) {
  const hid_t set = H5Dopen2(file, name, H5P_DEFAULT);
  if (set < 0) return false;
  const hid_t space = H5Dget_space(set);
  const hssize_t n = H5Sget_simple_extent_npoints(space);
  out.assign(n > 0 ? static_cast<std::size_t>(n) : 0, 0.0);
  const herr_t status =
      n > 0 ? H5Dread(set, H5T_NATIVE_DOUBLE, H5S_ALL, H5S_ALL, H5P_DEFAULT, out.data()) : -1;
  H5Sclose(space);
  H5Dclose(set);
  return status >= 0;
}

}  // namespace

std::optional<FarFieldGrid> read_far_field(const std::string& path, std::string& why) {
  H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);  // the reasons are ours to say
  const hid_t file = H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
  if (file < 0) {
    why = "the far-field file '" + path + "' could not be opened";
    return std::nullopt;
  }
  FarFieldGrid g;
  std::vector<double> tr, ti, pr, pi;
  const bool ok = read_vector(file, "/Mesh/theta", g.theta) &&
                  read_vector(file, "/Mesh/phi", g.phi) &&
                  read_vector(file, "/nf2ff/E_theta/FD/f0_real", tr) &&
                  read_vector(file, "/nf2ff/E_theta/FD/f0_imag", ti) &&
                  read_vector(file, "/nf2ff/E_phi/FD/f0_real", pr) &&
                  read_vector(file, "/nf2ff/E_phi/FD/f0_imag", pi);
  H5Fclose(file);
  const std::size_t nt = g.theta.size(), np = g.phi.size();
  // The sizes must agree before the flat arrays are indexed below.
  if (!ok || nt < 2 || np < 1 || tr.size() != nt * np || ti.size() != nt * np ||
      pr.size() != nt * np || pi.size() != nt * np) {
    why = "the far-field file '" + path + "' lacks the far field or its angles";
    return std::nullopt;
  }
  g.e_theta.assign(np, std::vector<std::complex<double>>(nt));
  g.e_phi = g.e_theta;
  for (std::size_t p = 0; p < np; ++p)
    for (std::size_t t = 0; t < nt; ++t) {
      // Theta runs fastest in the file: with nt = 181, cut p = 1 starts at element 181.
      g.e_theta[p][t] = {tr[p * nt + t], ti[p * nt + t]};
      g.e_phi[p][t] = {pr[p * nt + t], pi[p * nt + t]};
    }
  return g;
}
#else
std::optional<FarFieldGrid> read_far_field(const std::string&, std::string& why) {
  why = "this program was built without libhdf5";
  return std::nullopt;
}
#endif
