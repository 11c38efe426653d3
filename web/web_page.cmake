# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# The web page, built by emscripten from the shell's folder: index.html with
# the WebAssembly inlined (-sSINGLE_FILE: a separate .wasm does not load
# from a file:// page), the page's script after emscripten's own and its
# style in the page. No main: the page runs one command at a time through
# the web entry, never the menu.
set(KOVRIS_WEB_DIR ${PROJECT_SOURCE_DIR}/web)
set(KOVRIS_WEB_PARTS ${KOVRIS_WEB_DIR}/page.html ${KOVRIS_WEB_DIR}/door.js
    ${KOVRIS_WEB_DIR}/page.js)
add_executable(kovris_web ${CMAKE_CURRENT_SOURCE_DIR}/web_entry.cc)
target_link_libraries(kovris_web PRIVATE kovris_shell)
set(KOVRIS_WEB_EXPORTS
    _kovris_web_run,_kovris_web_stdout,_kovris_web_stdout_size,_kovris_web_stderr,_kovris_web_stderr_size,_kovris_web_version,_kovris_web_console_only,_kovris_web_set_paper,_malloc,_free)
target_link_options(kovris_web PRIVATE
  --no-entry
  -sSINGLE_FILE=1
  # Debian's emscripten calls its HTML minifier wrongly; the page is small.
  -sMINIFY_HTML=0
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=[${KOVRIS_WEB_EXPORTS}]"
  "-sEXPORTED_RUNTIME_METHODS=[FS]"
  "SHELL:--shell-file ${KOVRIS_WEB_DIR}/page.html"
  "SHELL:--post-js ${KOVRIS_WEB_DIR}/door.js"
  "SHELL:--post-js ${KOVRIS_WEB_DIR}/page.js")
set_target_properties(kovris_web PROPERTIES
  OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  LINK_DEPENDS "${KOVRIS_WEB_PARTS}")
