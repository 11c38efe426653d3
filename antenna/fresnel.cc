#include "antenna/fresnel.h"

#include <algorithm>
#include <cmath>

int lib_init = 1;
double Pi = 0.0;
double Pi2 = 0.0;

void fresnel_init() {
  Pi = std::atan2(0.0, -1.0);
  Pi2 = Pi / 2;
  lib_init = 0;
}

double fresnel_f(double z) {
  return (1 + 0.926 * z) / (2 + 1.792 * z + 3.104 * z * z);
}

double fresnel_g(double z) {
  return 1 / (2 + 4.142 * z + 3.492 * z * z + 6.67 * z * z * z);
}

double fresnel_cos(double z, double& low, double& high) {
  if (lib_init != 0) fresnel_init();
  double sign = 1.0;
  if (z < 0) {
    z = -z;
    sign = -1.0;
  }
  const double x = Pi2 * z * z;
  const double f = fresnel_f(z);
  const double g = fresnel_g(z);
  const double c = std::cos(x);
  const double s = std::sin(x);
  const double sum = (f * s + 0.5) - g * c;
  const double fs1 = (f + 0.002) * s;
  const double fs2 = (f - 0.002) * s;
  const double gc1 = (g + 0.002) * c;
  const double gc2 = (g - 0.002) * c;
  if (sign > 0) {
    low = 0.5 + std::min(fs1, fs2) - std::max(gc1, gc2);
    high = 0.5 + std::max(fs1, fs2) - std::min(gc1, gc2);
  } else {
    low = -(0.5 + std::max(fs1, fs2) - std::min(gc1, gc2));
    high = -(0.5 + std::min(fs1, fs2) - std::max(gc1, gc2));
  }
  return sum * sign;
}

double fresnel_sin(double z, double& low, double& high) {
  if (lib_init != 0) fresnel_init();
  double sign = 1.0;
  if (z < 0) {
    z = -z;
    sign = -1.0;
  }
  const double x = Pi2 * z * z;
  const double f = fresnel_f(z);
  const double g = fresnel_g(z);
  const double c = std::cos(x);
  const double s = std::sin(x);
  const double sum = (0.5 - f * c) - g * s;
  const double fc1 = (f + 0.002) * c;
  const double fc2 = (f - 0.002) * c;
  const double gs1 = (g + 0.002) * s;
  const double gs2 = (g - 0.002) * s;
  if (sign > 0) {
    low = 0.5 - std::max(fc1, fc2) - std::max(gs1, gs2);
    high = 0.5 - std::min(fc1, fc2) - std::min(gs1, gs2);
  } else {
    low = -(0.5 - std::min(fc1, fc2) - std::min(gs1, gs2));
    high = -(0.5 - std::max(fc1, fc2) - std::max(gs1, gs2));
  }
  return sum * sign;
}
