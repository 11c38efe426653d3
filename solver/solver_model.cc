// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/solver_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "console/number_text.h"
#include "drawing/measure.h"
#include "radiation/bessel.h"

namespace {

struct Vec3 {
  double x, y, z;
};

Vec3 sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

/// A closed surface of triangles, each turned to face away from the solid.
struct Surface {
  std::vector<Vec3> vertices;
  std::vector<std::array<int, 3>> faces;

  int add(Vec3 v) {
    vertices.push_back(v);
    return static_cast<int>(vertices.size()) - 1;
  }
  /// The quad a b c d (in order round its edge) as two triangles whose
  /// normals point along `outward`.
  void quad(int a, int b, int c, int d, Vec3 outward) {
    triangle(a, b, c, outward);
    triangle(a, c, d, outward);
  }
  void triangle(int a, int b, int c, Vec3 outward) {
    const Vec3 n = cross(sub(vertices[b], vertices[a]), sub(vertices[c], vertices[a]));
    if (dot(n, outward) < 0) std::swap(b, c);
    faces.push_back({a, b, c});
  }
};

/// The wall of a flare between two polygons, as a solid tube: `inner0` and
/// `outer0` the inside and outside outlines at z0, `inner1` and `outer1` at
/// z1 (each the same number of points, in the same turn round the axis).
Surface tube(const std::vector<Vec3>& inner0, const std::vector<Vec3>& outer0,
             const std::vector<Vec3>& inner1, const std::vector<Vec3>& outer1) {
  Surface s;
  const int n = static_cast<int>(inner0.size());
  std::vector<int> i0, o0, i1, o1;
  for (int k = 0; k < n; ++k) {
    i0.push_back(s.add(inner0[k]));
    o0.push_back(s.add(outer0[k]));
    i1.push_back(s.add(inner1[k]));
    o1.push_back(s.add(outer1[k]));
  }
  for (int k = 0; k < n; ++k) {
    const int m = (k + 1) % n;
    // The outward direction of each face: the inner wall faces the axis,
    // the outer wall away from it, the end rings along -z and +z.
    const Vec3 mid_in = {(inner0[k].x + inner0[m].x) / 2, (inner0[k].y + inner0[m].y) / 2, 0};
    const Vec3 mid_out = {(outer0[k].x + outer0[m].x) / 2, (outer0[k].y + outer0[m].y) / 2, 0};
    s.quad(i0[k], i0[m], i1[m], i1[k], {-mid_in.x, -mid_in.y, 0});
    s.quad(o0[k], o0[m], o1[m], o1[k], mid_out);
    s.quad(i0[k], i0[m], o0[m], o0[k], {0, 0, -1});
    s.quad(i1[k], i1[m], o1[m], o1[k], {0, 0, 1});
  }
  return s;
}

std::vector<Vec3> rectangle(double half_x, double half_y, double z) {
  return {{half_x, half_y, z}, {-half_x, half_y, z}, {-half_x, -half_y, z},
          {half_x, -half_y, z}};
}

/// A regular polygon of kConeSides whose area is that of the circle of
/// `radius`, its first vertex on the x axis.
std::vector<Vec3> polygon(double radius, double z) {
  const double n = kConeSides;
  const double r = radius * std::sqrt(2 * kPi / (n * std::sin(2 * kPi / n)));
  std::vector<Vec3> p;
  for (int k = 0; k < kConeSides; ++k) {
    const double a = 2 * kPi * k / n;
    p.push_back({r * std::cos(a), r * std::sin(a), z});
  }
  return p;
}

/// A number as the XML writes it: the fewest digits, from 6 up, that read
/// back as the very double, so that a port plane written from a mesh line
/// reads back as that very line; a zero without its sign.
std::string num(double x) { return unsigned_zero(round_trip_number(x, 6)); }

void write_polyhedron(std::ostream& os, const Surface& s, int priority) {
  os << "          <Polyhedron Priority=\"" << priority << "\">\n";
  for (const Vec3& v : s.vertices)
    os << "            <Vertex>" << num(v.x) << "," << num(v.y) << "," << num(v.z)
       << "</Vertex>\n";
  for (const auto& f : s.faces)
    os << "            <Face>" << f[0] << "," << f[1] << "," << f[2] << "</Face>\n";
  os << "          </Polyhedron>\n";
}

void write_box(std::ostream& os, Vec3 a, Vec3 b, int priority) {
  os << "          <Box Priority=\"" << priority << "\">\n"
     << "            <P1 X=\"" << num(a.x) << "\" Y=\"" << num(a.y) << "\" Z=\""
     << num(a.z) << "\"/>\n"
     << "            <P2 X=\"" << num(b.x) << "\" Y=\"" << num(b.y) << "\" Z=\""
     << num(b.z) << "\"/>\n"
     << "          </Box>\n";
}

void write_lines(std::ostream& os, const char* tag, const std::vector<double>& v) {
  os << "      <" << tag << ">";
  for (std::size_t i = 0; i < v.size(); ++i) os << (i ? "," : "") << num(v[i]);
  os << "</" << tag << ">\n";
}

/// The mesh line of `lines` nearest to `x`.
double on_line(const std::vector<double>& lines, double x) {
  double best = lines.front();
  for (double l : lines)
    if (std::fabs(l - x) < std::fabs(best - x)) best = l;
  return best;
}

/// The polynomial c0 + c1 s + c2 s^2 + ... as the solver's function parser
/// reads it, in Horner form.
std::string horner(const std::vector<double>& c, const std::string& s) {
  std::string e = num(c.back());
  for (std::size_t i = c.size() - 1; i-- > 0;) e = "(" + num(c[i]) + "+" + s + "*" + e + ")";
  return e;
}

constexpr double kC0 = 299792458.0;  // m/s, the solver's own speed of light

}  // namespace

int cells_per_wavelength(MeshDensity m) {
  switch (m) {
    case MeshDensity::coarse: return 30;
    case MeshDensity::fine: return 60;
    case MeshDensity::normal: break;
  }
  return 40;
}

const char* mesh_name(MeshDensity m) {
  switch (m) {
    case MeshDensity::coarse: return "coarse";
    case MeshDensity::fine: return "fine";
    case MeshDensity::normal: break;
  }
  return "normal";
}

bool staircase_costs_gain(double steps_per_wavelength) {
  return steps_per_wavelength < kStaircaseStepsPerWavelength;
}

double solver_memory_bytes(std::size_t cells) { return 110.0 * static_cast<double>(cells); }

std::vector<double> fill_lines(std::vector<double> fixed, double step) {
  std::sort(fixed.begin(), fixed.end());
  std::vector<double> kept;
  for (double x : fixed)
    if (kept.empty() || x - kept.back() > 1e-6) kept.push_back(x);
  std::vector<double> out;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    out.push_back(kept[i]);
    if (i + 1 == kept.size()) break;
    const double gap = kept[i + 1] - kept[i];
    const int n = static_cast<int>(std::ceil(gap / step - 1e-9));
    for (int k = 1; k < n; ++k) out.push_back(kept[i] + gap * k / n);
  }
  return out;
}

SolverModel solver_model(const HornDesign& d, MeshDensity m, int threads,
                         double flare_length) {
  SolverModel model;
  const bool cone = d.kind == HornKind::conical;
  const double lambda = wavelength_mm(d.freq_mhz);
  const double h = lambda / cells_per_wavelength(m);
  model.cell_mm = h;
  const double wall = 4 * h;
  const double L = d.axial_length;
  const double flare = cone && flare_length > 0 && flare_length < L ? flare_length : L;
  // Half-widths of the guide and the aperture in x and y.
  const double gx = d.guide_h / 2, gy = cone ? d.guide_h / 2 : d.guide_e / 2;
  const double ax = d.aperture_h / 2, ay = cone ? d.aperture_h / 2 : d.aperture_e / 2;

  // The port's mode: TE10 of the rectangular guide, TE11 of the round one.
  const double cutoff_mm = cone ? kPi * d.guide_h / kTE11Root : 2 * d.guide_h;
  const double f_cut = kC0 / (cutoff_mm * 1e-3);
  // The next mode the port's plane could carry: TE20 or TE01, and TE21 of the
  // round guide (TM01 is not excited by a symmetric horn fed in TE11).
  const double f_next =
      cone ? f_cut * 3.0542369 / kTE11Root
           : std::min(2 * f_cut, kC0 / (2 * d.guide_e * 1e-3));
  model.port_kc = 2 * kPi / (cutoff_mm * 1e-3);
  const double f0 = d.freq_mhz * 1e6;
  SolverBand& band = model.band;
  band.f0 = f0;
  band.low = std::max(0.8 * f0, std::min(1.03 * f_cut, 0.5 * (f_cut + f0)));
  band.high = std::min(1.2 * f0, std::max(0.98 * f_next, 0.5 * (f0 + f_next)));
  // The dual-mode feed traps what the pulse carries near the feed guide's
  // TE11 cut-off between its steep cone and the phasing section's TM11,
  // cut off just below it: the pulse starts half-way from the cut-off to
  // the design frequency.
  if (flare < L) band.low = std::max(band.low, 0.5 * (f_cut + f0));
  for (int k = -4; k <= 4; ++k) {
    const double f = f0 * (1 + 0.05 * k);
    if (f >= band.low * (1 - 1e-9) && f <= band.high * (1 + 1e-9)) band.s11_freqs.push_back(f);
  }
  const double lambda_g = lambda / std::sqrt(1 - std::pow(lambda / cutoff_mm, 2));
  // The wall across the E-plane: y from gy at the throat to ay at the end
  // of the flare.
  model.e_wall_steps_per_wavelength = (ay - gy) / flare * cells_per_wavelength(m);

  // Mesh lines.
  const double clear = lambda / 4;
  const double box_x = ax + wall + clear, box_y = ay + wall + clear;
  const double x_max = box_x + clear + kPmlCells * h;
  const double y_max = box_y + clear + kPmlCells * h;
  const double z_min = -lambda_g;
  const double z_exc = z_min + (kPmlCells + 2) * h;
  const double z_meas = z_exc + lambda_g / 4;
  const double box_z_hi = L + clear;
  const double z_max = box_z_hi + clear + kPmlCells * h;
  std::vector<double> fx = {0, gx, ax, box_x, x_max};
  std::vector<double> fy = {0, gy, ay, box_y, y_max};
  if (!cone) {
    fx.push_back(gx + wall);
    fy.push_back(gy + wall);
  }
  model.lines[0] = fill_lines(fx, h);
  model.lines[1] = fill_lines(fy, h);
  model.lines[2] = fill_lines({z_min, z_exc, z_meas, 0, flare, L, box_z_hi, z_max}, h);
  // The port planes exactly on their lines.
  const double exc = on_line(model.lines[2], z_exc);
  const double meas = on_line(model.lines[2], z_meas);
  model.cells = (model.lines[0].size() - 1) * (model.lines[1].size() - 1) *
                (model.lines[2].size() - 1);

  // Time: the pulse, then the ring-down of the horn and guide; a step of the
  // Courant limit of the finest cells.
  const double dt = 1e-3 * h / (kC0 * std::sqrt(3.0));
  const double fc = (band.high - band.low) / 2;
  const double pulse = 9 / (kPi * fc);
  const double transit = 1e-3 * (z_max - z_min + x_max + y_max) / kC0;
  model.expected_timesteps = static_cast<long>((pulse + 2 * transit) / dt);
  model.max_timesteps = 6 * model.expected_timesteps + 10000;

  std::ostringstream x;
  x << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    << "<openEMS>\n"
    << "  <FDTD NumberOfTimesteps=\"" << model.max_timesteps
    << "\" endCriteria=\"1e-05\" f_max=\"" << num(band.high) << "\">\n"
    << "    <Excitation Type=\"0\" f0=\"" << num((band.high + band.low) / 2)
    << "\" fc=\"" << num(fc) << "\"/>\n"
    // Symmetry planes: x = 0 magnetic (1), y = 0 electric (0).
    << "    <BoundaryCond xmin=\"1\" xmax=\"PML_8\" ymin=\"0\" ymax=\"PML_8\" "
       "zmin=\"PML_8\" zmax=\"PML_8\"/>\n"
    << "  </FDTD>\n"
    << "  <ContinuousStructure CoordSystem=\"0\">\n"
    << "    <Properties>\n"
    << "      <Metal Name=\"horn\">\n"
    << "        <Primitives>\n";
  if (cone) {
    write_polyhedron(x, tube(polygon(gx, z_min), polygon(gx + wall, z_min),
                             polygon(gx, 0), polygon(gx + wall, 0)), 10);
    write_polyhedron(x, tube(polygon(gx, 0), polygon(gx + wall, 0),
                             polygon(ax, flare), polygon(ax + wall, flare)), 10);
    if (flare < L)
      write_polyhedron(x, tube(polygon(ax, flare), polygon(ax + wall, flare),
                               polygon(ax, L), polygon(ax + wall, L)), 10);
  } else {
    write_polyhedron(x, tube(rectangle(gx, gy, z_min), rectangle(gx + wall, gy + wall, z_min),
                             rectangle(gx, gy, 0), rectangle(gx + wall, gy + wall, 0)), 10);
    write_polyhedron(x, tube(rectangle(gx, gy, 0), rectangle(gx + wall, gy + wall, 0),
                             rectangle(ax, ay, L), rectangle(ax + wall, ay + wall, L)), 10);
  }
  x << "        </Primitives>\n"
    << "      </Metal>\n";

  // The port's mode functions: the voltage's along the electric field, the
  // current's along z x e.
  std::string ex, ey, hx, hy;
  if (cone) {
    // TE11, polarised along y: e = J1'(u) + chi^2 q(u^2) y^2 along y and
    // chi^2 q(u^2) x y along x, u = chi r, with q(u^2) = (J1(u)/u - J1'(u))
    // / u^2, from the Bessel series to u^10 (error below 1e-9 up to the
    // wall, u = x'11).
    const double chi = kTE11Root / gx;
    const std::string s = "(" + num(chi * chi) + "*(x*x+y*y))";
    const std::string j1p =
        horner({0.5, -3.0 / 16, 5.0 / 384, -7.0 / 18432, 9.0 / 1474560, -11.0 / 176947200}, s);
    const std::string q =
        horner({1.0 / 8, -1.0 / 96, 1.0 / 3072, -1.0 / 184320, 1.0 / 17694720}, s);
    ey = j1p + "+" + num(chi * chi) + "*" + q + "*y*y";
    ex = num(chi * chi) + "*" + q + "*x*y";
    hx = "-(" + ey + ")";
    hy = ex;
  } else {
    ey = "cos(" + num(kPi / d.guide_h) + "*x)";
    ex = "0";
    hx = "-" + ey;
    hy = "0";
  }
  const Vec3 port_lo = {0, 0, exc}, port_hi = {gx, gy, exc};
  x << "      <Excitation Name=\"port_excite_1\" Type=\"0\" Excite=\"" << (cone ? "1" : "0")
    << ",1,0\">\n"
    << "        <Weight X=\"" << ex << "\" Y=\"" << ey << "\" Z=\"0\"/>\n"
    << "        <Primitives>\n";
  write_box(x, port_lo, port_hi, 0);
  x << "        </Primitives>\n"
    << "      </Excitation>\n"
    << "      <ProbeBox Name=\"" << model.voltage_file << "\" Type=\"10\" Weight=\"1\">\n"
    << "        <Attributes ModeFunctionX=\"" << ex << "\" ModeFunctionY=\"" << ey
    << "\" ModeFunctionZ=\"0\"/>\n"
    << "        <Primitives>\n";
  write_box(x, {0, 0, meas}, {gx, gy, meas}, 0);
  x << "        </Primitives>\n"
    << "      </ProbeBox>\n"
    << "      <ProbeBox Name=\"" << model.current_file << "\" Type=\"11\" Weight=\"1\">\n"
    << "        <Attributes ModeFunctionX=\"" << hx << "\" ModeFunctionY=\"" << hy
    << "\" ModeFunctionZ=\"0\"/>\n"
    << "        <Primitives>\n";
  write_box(x, {0, 0, meas}, {gx, gy, meas}, 0);
  x << "        </Primitives>\n"
    << "      </ProbeBox>\n";

  // The far-field box: the faces x = box_x, y = box_y, the top and the back
  // (in two pieces round the feed guide, whose own fields are the feed's,
  // not radiation); the symmetry planes are mirrored by the far-field tool.
  const double back = on_line(model.lines[2], meas);
  const double outer_x = gx + wall, outer_y = gy + wall;
  const double bx = on_line(model.lines[0], box_x), by = on_line(model.lines[1], box_y);
  const double bz = on_line(model.lines[2], box_z_hi);
  // The back face leaves out the guide and its wall: the first mesh line
  // beyond the wall's outside.
  double hole_x = bx, hole_y = by;
  for (double l : model.lines[0])
    if (l > outer_x + 1e-9) { hole_x = l; break; }
  for (double l : model.lines[1])
    if (l > outer_y + 1e-9) { hole_y = l; break; }
  struct Face {
    const char* name;
    Vec3 lo, hi;
  };
  const Face faces[] = {{"xp", {bx, 0, back}, {bx, by, bz}},
                        {"yp", {0, by, back}, {bx, by, bz}},
                        {"zp", {0, 0, bz}, {bx, by, bz}},
                        {"zn1", {hole_x, 0, back}, {bx, by, back}},
                        {"zn2", {0, hole_y, back}, {hole_x, by, back}}};
  for (const Face& f : faces)
    for (int field = 0; field < 2; ++field) {
      x << "      <DumpBox Name=\"nf2ff_" << (field ? "H_" : "E_") << f.name
        << "\" DumpType=\"" << (field ? 11 : 10) << "\" DumpMode=\"1\" FileType=\"1\">\n"
        << "        <FD_Samples>" << num(f0) << "</FD_Samples>\n"
        << "        <Primitives>\n";
      write_box(x, f.lo, f.hi, 0);
      x << "        </Primitives>\n"
        << "      </DumpBox>\n";
    }
  x << "    </Properties>\n"
    << "    <RectilinearGrid DeltaUnit=\"0.001\" CoordSystem=\"0\">\n";
  write_lines(x, "XLines", model.lines[0]);
  write_lines(x, "YLines", model.lines[1]);
  write_lines(x, "ZLines", model.lines[2]);
  x << "    </RectilinearGrid>\n"
    << "  </ContinuousStructure>\n"
    << "</openEMS>\n";
  model.openems_xml = x.str();

  // The far field: the two planes every half degree from the axis to the back
  // (the E-plane is phi = 90, the H-plane phi = 0), and the sphere every 3
  // degrees from the axis and 10 round it.
  auto far_field_input = [&](const std::string& out, double theta_step, double phi_step,
                             double phi_stop) {
    std::ostringstream n;
    n << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
      << "<nf2ff freq=\"" << num(f0) << "\" Outfile=\"" << out
      << "\" Verbose=\"0\" NumThreads=\"" << threads << "\">\n  <theta>";
    const int nt = static_cast<int>(std::lround(180 / theta_step));
    for (int i = 0; i <= nt; ++i) n << (i ? "," : "") << num(i * theta_step * kPi / 180);
    n << "</theta>\n  <phi>";
    const int np = static_cast<int>(std::lround(phi_stop / phi_step));
    for (int i = 0; i <= np; ++i) n << (i ? "," : "") << num(i * phi_step * kPi / 180);
    n << "</phi>\n"
      << "  <Mirror Dir=\"0\" Type=\"PMC\" Pos=\"0\"/>\n"
      << "  <Mirror Dir=\"1\" Type=\"PEC\" Pos=\"0\"/>\n";
    for (const Face& f : faces)
      n << "  <Planes E_Field=\"nf2ff_E_" << f.name << ".h5\" H_Field=\"nf2ff_H_" << f.name
        << ".h5\"/>\n";
    n << "</nf2ff>\n";
    return n.str();
  };
  model.planes_xml = far_field_input("nf2ff_planes.h5", 0.5, 90, 90);
  model.sphere_xml = far_field_input("nf2ff_sphere.h5", 3, 10, 350);
  return model;
}
