// No DXF writer in this build yet: the driver writes PostScript instead.
#include "drawing/forms.h"

bool write_dxf(std::ostream&, const Drawing&) { return false; }
