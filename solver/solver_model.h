// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The horn as the openEMS field solver models it: the CSXCAD XML that the
// `openEMS` program reads (perfectly conducting walls, the feed waveguide
// with its port, the absorbing boundary, the near-to-far-field box) and the
// input of the `nf2ff` program that turns the box's fields into the far
// field.
//
// The walls follow the template's inside faces exactly: a pyramidal horn's
// flare is a frustum from the waveguide's a by b to the aperture's A by B
// over the axial length L; a conical horn's a cone from the guide's diameter
// to the aperture's, drawn as a tube of kConeSides flat facets whose area
// equals the circle's. The walls are four cells thick outside those faces
// (at least three cells across any flare up to 41 degrees). About a guide
// wavelength of the feed waveguide runs behind the throat into the
// absorbing boundary (8 cells of PML), with the port's excitation plane
// just in front of the absorber and its measuring plane a quarter guide
// wavelength further on, both on mesh lines (a plane that misses one is
// dropped by the solver). Half a wavelength of free space lies between the
// mouth and the absorber, the far-field box half-way.
//
// Coordinates: z along the axis, the throat at z = 0 and the aperture at
// z = L; x across the H-plane, y across the E-plane (the electric field is
// along y). Only the quarter x >= 0, y >= 0 is computed: the plane x = 0 is
// a magnetic wall and y = 0 an electric one, as the TE10 and TE11 fields of
// the feed make them. Lengths in mm (the XML's drawing unit is 1 mm).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "radiation/horn_design.h"

enum class MeshDensity { coarse, normal, fine };

/// Cells per free-space wavelength inside the horn at the design frequency:
/// 30, 40, 60.
int cells_per_wavelength(MeshDensity m);
/// "coarse", "normal", "fine".
const char* mesh_name(MeshDensity m);

/// Facets of the cone's tube.
constexpr int kConeSides = 72;
/// Absorbing boundary cells on every outer face except the two symmetry
/// planes.
constexpr int kPmlCells = 8;

/// The band the run covers, and the frequencies S11 is given at, in Hz.
struct SolverBand {
  double f0 = 0;          ///< design frequency
  double low = 0, high = 0;
  std::vector<double> s11_freqs;  ///< low to high, the design frequency among them
};

struct SolverModel {
  std::string openems_xml;  ///< the solver's input, model.xml
  /// The far-field tool's two inputs: the E- and H-planes every degree
  /// (nf2ff_planes.xml, writing nf2ff_planes.h5), and the whole sphere,
  /// coarser, for the radiated power (nf2ff_sphere.xml, nf2ff_sphere.h5).
  std::string planes_xml, sphere_xml;
  /// The x, y and z mesh lines, mm.
  std::array<std::vector<double>, 3> lines;
  std::size_t cells = 0;
  double cell_mm = 0;       ///< mesh step inside the horn
  SolverBand band;
  /// The port: cut-off wavenumber of its mode, 1/m, and the names of the
  /// voltage and current files the solver writes.
  double port_kc = 0;
  std::string voltage_file = "port_ut1", current_file = "port_it1";
  /// Time steps the solver is allowed before it gives up.
  long max_timesteps = 0;
  /// Estimated time steps to reach -50 dB of the field energy.
  long expected_timesteps = 0;
  /// Mesh steps the flare's wall across the E-plane (a cone's wall) climbs
  /// over a free-space wavelength along the axis: the wall's slope times
  /// the cells a wavelength. See staircase_costs_gain.
  double e_wall_steps_per_wavelength = 0;
};

/// The fewest mesh steps a wavelength along the axis below which the
/// staircase the mesh makes of a slanted E-plane wall costs gain. Measured
/// here (openEMS v0.0.35, 10 GHz, directivity at the coarse, normal and fine
/// meshes): entry H's 18 dB horn on WR-90 (E-plane wall slope 0.402; 12.1,
/// 16.1 and 24.1 steps) 17.47, 17.62 and 17.80 dBi; its 20 dB horn (slope
/// 0.300; 9.0, 12.0, 18.0 steps) 19.58, 19.81 and 19.89 dBi; the 20 dBi cone
/// (slope 0.361; 10.8, 14.5, 21.7 steps) 19.53, 19.71 and 19.87 dBi: below
/// 13 steps each read 0.3 dB or more under the fine mesh, while the 15 dB
/// horn's steep wall (slope 0.643; 19.3 steps at the coarse mesh) moved
/// 0.22 dB from coarse to fine. Not the mesh's only error, but the one
/// that grows with a long, shallow flare.
constexpr double kStaircaseStepsPerWavelength = 13;

/// True when `steps_per_wavelength` (SolverModel's) is below
/// kStaircaseStepsPerWavelength: the output warns that the staircase costs
/// gain.
bool staircase_costs_gain(double steps_per_wavelength);

/// The model of `d` (a horn with an empty `horn_design_fault`) at mesh `m`,
/// the far-field tool told to use `threads` threads. A conical horn with a
/// `flare_length` above 0 and below its axial length is a dual-mode feed:
/// the cone ends there and a cylinder of the aperture's diameter (its
/// phasing section) runs on to the aperture.
SolverModel solver_model(const HornDesign& d, MeshDensity m, int threads,
                         double flare_length = 0);

/// Memory the solver needs for `cells`, bytes: an estimate of 110 bytes a
/// cell (six field components and their update coefficients in single
/// precision, 72 bytes, with room for the absorber, the probes and the
/// far-field box's dumps), not a measurement.
double solver_memory_bytes(std::size_t cells);

/// The mesh lines between fixed lines: each gap between neighbouring lines
/// of `fixed` (sorted, duplicates and lines closer than 1e-6 mm merged)
/// divided into equal steps no longer than `step`. The fixed lines are kept
/// exactly.
std::vector<double> fill_lines(std::vector<double> fixed, double step);

