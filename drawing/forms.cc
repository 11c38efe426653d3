// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/forms.h"

#include <cctype>
#include <ostream>

bool ends_with_any_case(const std::string& name, const char* ending) {
  const std::string e = ending;
  if (name.size() < e.size()) return false;
  for (std::size_t i = 0; i < e.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[name.size() - e.size() + i])) != e[i])
      return false;
  return true;
}

void write_printer_correction(std::ostream& os) {
  os << "%\n"
     << "% 100% scaling factors - change for printer correction\n"
     << kPrinterCorrectionLine << "%\n";
}

Form form_of_name(const std::string& name) {
  if (ends_with_any_case(name, ".pdf")) return Form::Pdf;
  if (ends_with_any_case(name, ".svg")) return Form::Svg;
  if (ends_with_any_case(name, ".dxf")) return Form::Dxf;
  return Form::PostScript;
}

std::string sheets_file_name(const std::string& typed) {
  const std::size_t slash = typed.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = typed.rfind('.');
  // A dot that starts the last part (".ps", a hidden file) or lies in a
  // folder's name is no ending.
  if (dot == std::string::npos || dot <= base) return typed + "-sheets";
  return typed.substr(0, dot) + "-sheets" + typed.substr(dot);
}

void write_postscript(std::ostream& os, const Drawing& d) {
  os << d.postscript_header;
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    os << d.pages[i].postscript;
    // showpage resets the graphics state, and with it the printer
    // correction; saving the state around it keeps the correction for the
    // next page.
    os << (i + 1 < d.pages.size() ? "gsave showpage grestore\n" : "showpage\n");
  }
  os << d.postscript_trailer;
}

void write_in_form(std::ostream& os, const Drawing& d, Form form,
                   const DesignNotes& notes) {
  switch (form) {
    case Form::Pdf:
      write_pdf(os, d, system_paper(), notes);
      return;
    case Form::Svg:
      write_svg(os, d, notes);
      return;
    case Form::Dxf:
      write_dxf(os, d, notes);
      return;
    case Form::PostScript:
      write_postscript(os, d);
      return;
  }
}
