# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
#
# The manual page as this build installs it: doc/kovris.1 names the shipped
# files as PREFIX/bin/... and PREFIX/share/..., for a reader of the source;
# the installed page names them where this install puts them (the Debian
# package's /usr/share/kovris/calibrate.ps), as the printing help of entry P
# does, and the sentence that explains PREFIX goes. Sets KOVRIS_MAN_PAGE to
# the page to install. A PREFIX left over (a new line written another way)
# stops the configuration, so the installed page never says it.
set(KOVRIS_MAN_SOURCE ${PROJECT_SOURCE_DIR}/doc/kovris.1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KOVRIS_MAN_SOURCE})
file(READ ${KOVRIS_MAN_SOURCE} kovris_man)
string(REPLACE "\\%PREFIX/share/" "\\%${CMAKE_INSTALL_FULL_DATADIR}/" kovris_man "${kovris_man}")
string(REPLACE "\\%PREFIX/bin/" "\\%${CMAKE_INSTALL_FULL_BINDIR}/" kovris_man "${kovris_man}")
string(REPLACE ".PP\n.I PREFIX\nis the installation prefix,\n.I /usr/local\nunless another was chosen.\n"
               ".PP\n" kovris_man "${kovris_man}")
string(FIND "${kovris_man}" "PREFIX" kovris_man_left)
if(NOT kovris_man_left EQUAL -1)
  message(FATAL_ERROR "doc/kovris.1: a PREFIX the installed page would keep")
endif()
set(KOVRIS_MAN_PAGE ${PROJECT_BINARY_DIR}/doc/kovris.1)
file(WRITE ${KOVRIS_MAN_PAGE} "${kovris_man}")
