// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/solver_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "radiation/template_design.h"
#include "radiation/test_designs.h"
#include "solver/w2imu_geometry.h"

namespace {

std::vector<double> numbers(const std::string& text) {
  std::vector<double> v;
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) v.push_back(std::strtod(item.c_str(), nullptr));
  return v;
}

/// The text between <tag> and </tag>, each time it appears.
std::vector<std::string> elements(const std::string& xml, const std::string& tag) {
  std::vector<std::string> out;
  const std::regex re("<" + tag + ">([^<]*)</" + tag + ">");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator();
       ++it)
    out.push_back((*it)[1]);
  return out;
}

struct Vertex {
  double x, y, z;
};

/// The vertices of each polyhedron of the XML, in order.
std::vector<std::vector<Vertex>> polyhedra(const std::string& xml) {
  std::vector<std::vector<Vertex>> all;
  std::size_t at = 0;
  while ((at = xml.find("<Polyhedron", at)) != std::string::npos) {
    const std::size_t end = xml.find("</Polyhedron>", at);
    std::vector<Vertex> vs;
    for (const std::string& v : elements(xml.substr(at, end - at), "Vertex")) {
      const std::vector<double> n = numbers(v);
      vs.push_back({n.at(0), n.at(1), n.at(2)});
    }
    all.push_back(vs);
    at = end;
  }
  return all;
}

/// The value of attribute `name` in the first element `tag` after `from`.
std::string attribute_after(const std::string& xml, const std::string& from,
                            const std::string& tag, const std::string& name) {
  std::size_t at = xml.find(from);
  at = xml.find("<" + tag, at);
  const std::size_t a = xml.find(name + "=\"", at) + name.size() + 2;
  return xml.substr(a, xml.find('"', a) - a);
}

TEST(SolverModel, TheHornInTheSolversGeometryIsTheTemplatesHorn) {
  // Entry H's 15 dB horn (its template's lines: WR-90 22.86 x 10.16 mm,
  // aperture 78.81 x 58.38 mm, 37.47 mm long), at every mesh.
  const HornDesign d = horn15();
  for (MeshDensity m : {MeshDensity::coarse, MeshDensity::normal, MeshDensity::fine}) {
    SCOPED_TRACE(mesh_name(m));
    const SolverModel model = solver_model(d, m, 4);
    const double h = 299792456.0 / 1e7 / cells_per_wavelength(m);
    EXPECT_NEAR(model.cell_mm, h, 1e-9);
    const auto solids = polyhedra(model.openems_xml);
    ASSERT_EQ(solids.size(), 2u);  // the feed guide and the flare
    // The flare: its inside faces run from the guide's corners at the throat
    // (z = 0) to the aperture's at z = 37.47; its outside 4 cells further.
    int throat = 0, mouth = 0, outside = 0;
    for (const Vertex& v : solids[1]) {
      const bool inner_throat = std::fabs(std::fabs(v.x) - 11.43) < 1e-9 &&
                                std::fabs(std::fabs(v.y) - 5.08) < 1e-9 && v.z == 0;
      const bool inner_mouth = std::fabs(std::fabs(v.x) - 39.405) < 1e-9 &&
                               std::fabs(std::fabs(v.y) - 29.19) < 1e-9 &&
                               std::fabs(v.z - 37.47) < 1e-9;
      throat += inner_throat;
      mouth += inner_mouth;
      if (!inner_throat && !inner_mouth) {
        const double gap_x = v.z == 0 ? std::fabs(v.x) - 11.43 : std::fabs(v.x) - 39.405;
        const double gap_y = v.z == 0 ? std::fabs(v.y) - 5.08 : std::fabs(v.y) - 29.19;
        EXPECT_NEAR(gap_x, 4 * h, 1e-9);
        EXPECT_NEAR(gap_y, 4 * h, 1e-9);
        ++outside;
      }
    }
    EXPECT_EQ(throat, 4);
    EXPECT_EQ(mouth, 4);
    EXPECT_EQ(outside, 8);
    // The guide: the same inside section from the back of the model to the
    // throat.
    for (const Vertex& v : solids[0]) {
      const bool inner = std::fabs(std::fabs(v.x) - 11.43) < 1e-9;
      if (inner) {
        EXPECT_NEAR(std::fabs(v.y), 5.08, 1e-9);
      }
      EXPECT_TRUE(v.z == 0 || v.z < -30) << v.z;
    }
    // Every triangle of the solids names vertices that exist.
    for (const std::string& f : elements(model.openems_xml, "Face")) {
      for (double i : numbers(f)) EXPECT_TRUE(i >= 0 && i < 16) << f;
    }

    // The port's planes lie exactly on mesh lines (the solver drops a plane
    // that misses one by 1e-7 mm), written the same way.
    const std::vector<std::string> lines = elements(model.openems_xml, "ZLines");
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> z_lines;
    std::stringstream ss(lines[0]);
    std::string item;
    while (std::getline(ss, item, ',')) z_lines.push_back(item);
    for (const char* what : {"port_excite_1", "port_ut1", "port_it1"}) {
      const std::string z = attribute_after(model.openems_xml, what, "P1", "Z");
      EXPECT_NE(std::find(z_lines.begin(), z_lines.end(), z), z_lines.end()) << what << " " << z;
      EXPECT_EQ(attribute_after(model.openems_xml, what, "P2", "Z"), z);
    }
    // Half a wavelength of free space between the mouth and the absorber.
    const auto& zl = model.lines[2];
    EXPECT_GE(zl.back() - kPmlCells * h - 37.47, 29.97 / 2 - 1e-6);
    EXPECT_GE(model.lines[0].back() - kPmlCells * h - 39.405 - 4 * h, 29.97 / 2 - 1e-6);
    // No step longer than the mesh's, the fixed lines kept.
    for (const auto& l : model.lines)
      for (std::size_t i = 1; i < l.size(); ++i) EXPECT_LE(l[i] - l[i - 1], h + 1e-9);
    for (double fixed : {0.0, 11.43, 39.405}) EXPECT_NE(std::find(model.lines[0].begin(), model.lines[0].end(), fixed), model.lines[0].end());
    EXPECT_EQ(model.cells, (model.lines[0].size() - 1) * (model.lines[1].size() - 1) *
                               (model.lines[2].size() - 1));
  }
}

TEST(SolverModel, BandStaysAboveTheGuidesCutOffAndHoldsTheDesignFrequency) {
  // WR-90 cuts off at 6557 MHz and carries TE20 from 13114 MHz: the band is
  // 8 to 12 GHz, S11 every 500 MHz.
  const SolverModel m = solver_model(horn15(), MeshDensity::coarse, 1);
  EXPECT_DOUBLE_EQ(m.band.low, 8e9);
  EXPECT_DOUBLE_EQ(m.band.high, 12e9);
  ASSERT_EQ(m.band.s11_freqs.size(), 9u);
  EXPECT_DOUBLE_EQ(m.band.s11_freqs[4], 1e10);
  // TE10 cut-off wavenumber pi / a, 1/m.
  EXPECT_NEAR(m.port_kc, 3.14159265358979 / 0.02286, 1e-9);

  // The 20 mm round guide cuts off at c x'11 / (pi d) = 8784.9 MHz (python3,
  // c = 299792458 m/s, x'11 = 1.8411838): a cone's band starts 3 % above
  // it; the W2IMU feed's half-way from it to 10 GHz, 9392.5 MHz, as what
  // the pulse carried nearer the cut-off rang on in the feed for tens
  // of thousands of time steps. Both end at 12 GHz, below TE21.
  const SolverModel cone = solver_model(cone20(), MeshDensity::coarse, 1);
  EXPECT_NEAR(cone.band.low, 1.03 * 8784923322.17, 1e3);
  std::string why;
  const auto g = w2imu_geometry(10000, 20, 42, why);
  ASSERT_TRUE(g) << why;
  const HornDesign w2imu = conical_design(10000, 20, 42, g->flare_length + g->phasing_length);
  const SolverModel feed = solver_model(w2imu, MeshDensity::coarse, 1, g->flare_length);
  EXPECT_NEAR(feed.band.low, 9392461661.09, 1e3);
  EXPECT_DOUBLE_EQ(feed.band.high, 12e9);
  ASSERT_EQ(feed.band.s11_freqs.size(), 6u);  // 9500 to 12000 MHz
  EXPECT_DOUBLE_EQ(feed.band.s11_freqs.front(), 9.5e9);
}

TEST(SolverModel, FilledLinesKeepEveryFixedLineAndStepNoLongerThanAsked) {
  const std::vector<double> l = fill_lines({3, 0, 1.5, 1.5 + 1e-8, 10}, 1);
  const std::vector<double> want = {0, 0.75, 1.5, 2.25, 3, 4, 5, 6, 7, 8, 9, 10};
  ASSERT_EQ(l.size(), want.size());
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_NEAR(l[i], want[i], 1e-12);
}

}  // namespace

namespace {

TEST(SolverModel, TheDualModeFeedIsItsStepFlareAndPhasingSection) {
  // Entry W's worked example at 10 GHz: 20 mm input guide, 42 mm aperture,
  // flare half-angle 31.8 deg, phasing section printed as 54 mm. By hand:
  // lambda = 29.9792456 mm, half-angle 44.6 deg x 29.979 / 42 = 31.835 deg,
  // flare length 11 / tan(31.835 deg) = 17.72 mm; guide wavelengths
  // 29.979 / sqrt(1 - (29.979 / (42 x 1.70646))^2) = 32.98 mm (TE11) and
  // 29.979 / sqrt(1 - (29.979 / (42 x 0.81983))^2) = 60.91 mm (TM11), so
  // the section is 0.75 / (1/32.98 - 1/60.91) = 53.99 mm.
  std::string why;
  const auto g = w2imu_geometry(10000, 20, 42, why);
  ASSERT_TRUE(g) << why;
  EXPECT_NEAR(g->flare_half_angle * 180 / 3.14159265358979, 31.835, 0.002);
  EXPECT_NEAR(g->flare_length, 17.72, 0.01);
  EXPECT_NEAR(g->phasing_length, 53.99, 0.02);
  // Refused: a cut-off input guide, an aperture too small for TM11.
  EXPECT_FALSE(w2imu_geometry(10000, 17, 42, why));
  EXPECT_FALSE(w2imu_geometry(10000, 20, 36, why));

  // The solver's solids: the guide, the cone from 20 mm at the throat to
  // 42 mm where the flare ends, and the cylinder of 42 mm from there to the
  // aperture. (Each polygon's corners lie on the circle of equal area:
  // radius r sqrt(2 pi / (72 sin(2 pi / 72))).)
  HornDesign d = conical_design(10000, 20, 42, g->flare_length + g->phasing_length);
  const SolverModel m = solver_model(d, MeshDensity::coarse, 2, g->flare_length);
  const auto solids = polyhedra(m.openems_xml);
  ASSERT_EQ(solids.size(), 3u);
  const double scale = std::sqrt(2 * 3.14159265358979 / (72 * std::sin(2 * 3.14159265358979 / 72)));
  auto inner_radius_at = [&](const std::vector<Vertex>& s, double z) {
    double r = 1e9;
    for (const Vertex& v : s)
      if (std::fabs(v.z - z) < 1e-9) r = std::min(r, std::hypot(v.x, v.y));
    return r;
  };
  EXPECT_NEAR(inner_radius_at(solids[1], 0), 10 * scale, 1e-9);
  EXPECT_NEAR(inner_radius_at(solids[1], g->flare_length), 21 * scale, 1e-9);
  EXPECT_NEAR(inner_radius_at(solids[2], g->flare_length), 21 * scale, 1e-9);
  EXPECT_NEAR(inner_radius_at(solids[2], d.axial_length), 21 * scale, 1e-9);
}

TEST(SolverModel, TheDualModeFeedIsReadFromItsFlareTemplate) {
  // The flare template of entry W, as the program writes it today (the
  // cone's lines, an axial length of 0) and with its own title.
  for (const char* title : {"% Template for 0 dBi conical horn for 10000 MHz",
                            "% Template for W2IMU feedhorn flare section for 10000 MHz"}) {
    std::istringstream in(std::string("%! PostScript \n%\n") + title +
                          "\n% Circular waveguide diameter = 20  mm.   \n"
                          "% Conical horn aperture diameter = 42  mm.   \n"
                          "% Axial length = 0  mm.   \n"
                          "% generated by KOVRIS 3b4\ngsave\n");
    std::string why;
    const auto w = read_w2imu_template(in, why);
    ASSERT_TRUE(w) << title << ": " << why;
    EXPECT_EQ(w->freq_mhz, 10000);
    EXPECT_EQ(w->guide, 20);
    EXPECT_EQ(w->aperture, 42);
  }
  // A cone of length 150 is no dual-mode feed.
  std::istringstream cone(
      "%! PostScript \n% Template for 19 dBi conical horn for 10000 MHz\n"
      "% Circular waveguide diameter = 20  mm.   \n% Conical horn aperture diameter = 100  mm.   \n"
      "% Axial length = 150  mm.   \n% generated by KOVRIS 3b4\ngsave\n");
  std::string why;
  EXPECT_FALSE(read_w2imu_template(cone, why));
}

TEST(SolverModel, TheStaircaseWarningFallsOnLongEPlaneFlaresAtCoarseMeshes) {
  // Steps a wavelength = (B - b) / (2 L) x cells a wavelength, worked by
  // hand from each horn's template figures (a cone: (D - d) / (2 L)), for
  // the coarse, normal and fine meshes (30, 40, 60 cells); the warning
  // below 13.
  const struct {
    const char* what;
    HornDesign d;
    double steps[3];
    bool warned[3];
  } cases[] = {
      {"entry H's 15 dB horn", horn15(), {19.3034, 25.7379, 38.6069}, {false, false, false}},
      {"entry H's 18 dB horn", pyramidal_design(10000, 22.86, 10.16, 111.3, 82.47, 89.94),
       {12.0597, 16.0796, 24.1194}, {true, false, false}},
      {"entry H's 20 dB horn", pyramidal_design(10000, 22.86, 10.16, 140.2, 103.8, 155.9),
       {9.0096, 12.0128, 18.0192}, {true, true, false}},
      {"entry H's 22 dB horn", pyramidal_design(10000, 22.86, 10.16, 176.4, 130.7, 260.8),
       {6.9329, 9.2439, 13.8658}, {true, true, false}},
      {"entry H's 25 dB horn", pyramidal_design(10000, 22.86, 10.16, 249.2, 184.6, 548.6),
       {4.7696, 6.3595, 9.5392}, {true, true, true}},
      {"entry G's 20 dBi cone", cone20(), {10.8387, 14.4516, 21.6774}, {true, false, false}},
  };
  const MeshDensity meshes[] = {MeshDensity::coarse, MeshDensity::normal, MeshDensity::fine};
  for (const auto& c : cases) {
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(std::string(c.what) + " at the " + mesh_name(meshes[k]) + " mesh");
      const SolverModel model = solver_model(c.d, meshes[k], 4);
      EXPECT_NEAR(model.e_wall_steps_per_wavelength, c.steps[k], 1e-4);
      EXPECT_EQ(staircase_costs_gain(model.e_wall_steps_per_wavelength), c.warned[k]);
    }
  }
  // The W2IMU feed's short, steep cone (its phasing section is straight)
  // is never warned of.
  std::string why;
  const auto g = w2imu_geometry(10000, 20, 42, why);
  ASSERT_TRUE(g) << why;
  HornDesign feed = conical_design(10000, 20, 42, g->flare_length + g->phasing_length);
  const SolverModel model = solver_model(feed, MeshDensity::coarse, 4, g->flare_length);
  EXPECT_NEAR(model.e_wall_steps_per_wavelength, 11.0 / g->flare_length * 30, 1e-9);
  EXPECT_FALSE(staircase_costs_gain(model.e_wall_steps_per_wavelength));
  // The edge itself.
  EXPECT_TRUE(staircase_costs_gain(12.999));
  EXPECT_FALSE(staircase_costs_gain(13.0));
}

}  // namespace
