// No SVG writer in this build yet: the driver writes PostScript instead.
#include "drawing/forms.h"

bool write_svg(std::ostream&, const Drawing&) { return false; }
