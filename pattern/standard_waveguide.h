// The standard rectangular waveguides live on the antenna floor, where the
// horn commands find them too.
#pragma once

#include "antenna/standard_waveguide.h"
