// No tiled sheets in this build yet: a drawing larger than the sheet gets the
// off-sheet warning alone.
#include "drawing/forms.h"

int sheet_count(const Drawing&, const Paper&) { return 0; }
void write_sheets(std::ostream&, const Drawing&, Form, const Paper&) {}
std::string sheets_notice(const std::string&, int) { return ""; }
