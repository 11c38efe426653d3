// Full beamwidths of a pattern at a level below boresight, and levels in dB.
#pragma once

#include <optional>

#include "pattern/far_field.h"

/// Lowest level printed, dB: the model's own accuracy ends far above it, so
/// a null of the pattern prints as this rather than as an infinity.
constexpr double kLevelFloorDB = -150.0;

/// 20 log10 of an amplitude relative to boresight, never below the floor.
double level_db(double amplitude);

/// The full width, degrees, between the first angles either side of the
/// axis where the plane's level has fallen `drop_db` (> 0) below boresight;
/// empty when it does not fall that far within 90 degrees of the axis (a
/// beam wider than 180 degrees). The pattern is searched in steps finer than
/// its lobes, then the crossing is found by bisection to 1e-6 degree.
std::optional<double> beamwidth_deg(const FarField& f, Plane plane,
                                    double drop_db);
