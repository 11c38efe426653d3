# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
# The commands (the README gives the users' ones, doc/HACKING.md all):
#   make run           sets up what is missing, builds, and starts KOVRIS
#   make test          sets up what is missing, builds, and runs every test
#   make windows       cross-builds the Windows program and packs
#                      build-windows/kovris-VERSION-windows.zip
#   make windows-test  also runs its unit tests under Wine, and every
#                      scripted session of the dialogue tests with both
#                      programs, comparing what they print and write
#   make deb           builds the Debian package
#                      build-deb/kovris_VERSION-1_amd64.deb
#   make deb-test      also checks it with lintian, installs it into a
#                      fresh root folder, runs it against the build tree's
#                      program, removes it, and builds it again to compare
#   make web           builds the web page build-web/index.html (emscripten),
#                      one file that opens from disk or any static host
#   make web-test      also builds the console program and checks the page
#                      against it in headless Chromium (playwright-core)
# Options: BUILD=dir (default build), SANITIZE=1 (AddressSanitizer and
# UndefinedBehaviorSanitizer build), JOBS=n, WINBUILD=dir (default
# build-windows), DEBBUILD=dir (default build-deb). VERSION is the program's
# one version, from CMakeLists.txt's project().
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SANITIZE ?= 0
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo
ifeq ($(SANITIZE),1)
CMAKE_FLAGS += -DKOVRIS_SANITIZE=ON
endif

VERSION := $(shell sh scripts/version.sh)
WINBUILD ?= build-windows
DEBBUILD ?= build-deb
WEBBUILD ?= build-web
# Debian's emscripten runs its compiler parts with the node on PATH, which
# needs Debian's node modules when it is not Debian's own node.
WEB_ENV = NODE_PATH=/usr/share/nodejs
SESSIONS = $(WINBUILD)/sessions
WINDOWS_CMAKE = cmake -S . -B $(WINBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake

.PHONY: run test build build-only clean windows windows-test deb deb-test web web-test

run:
	@sh scripts/setup-deps.sh build
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DKOVRIS_TESTS=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target kovris
	@./$(BUILD)/kovris

test:
	@sh scripts/setup-deps.sh test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DKOVRIS_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

windows:
	@sh scripts/setup-deps.sh windows
	$(WINDOWS_CMAKE) -DKOVRIS_TESTS=OFF
	cmake --build $(WINBUILD) -j $(JOBS) --target kovris
	sh scripts/pack-windows.sh $(WINBUILD)

windows-test:
	@sh scripts/setup-deps.sh windows-test
	$(WINDOWS_CMAKE) -DKOVRIS_TESTS=ON
	cmake --build $(WINBUILD) -j $(JOBS)
	sh scripts/pack-windows.sh $(WINBUILD)
	rm -rf $(SESSIONS)
	KOVRIS_RECORD_SESSIONS=$(abspath $(SESSIONS)) $(MAKE) test BUILD=$(BUILD)
	sh scripts/wine-run.sh --start
	ctest --test-dir $(WINBUILD) --output-on-failure -j $(JOBS) < /dev/null
	JOBS=$(JOBS) bash scripts/compare-windows.sh $(BUILD)/kovris \
	  $(WINBUILD)/kovris-$(VERSION)/kovris.exe $(SESSIONS) dialogue/command_lines.txt; \
	  status=$$?; sh scripts/wine-run.sh --stop; exit $$status

deb:
	@sh scripts/setup-deps.sh deb
	sh scripts/build-deb.sh $(DEBBUILD) $(JOBS)

deb-test: deb
	@sh scripts/setup-deps.sh test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DKOVRIS_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS) --target kovris
	sh scripts/deb-test.sh $(DEBBUILD) $(BUILD)/kovris $(JOBS)

web:
	@sh scripts/setup-deps.sh web
	$(WEB_ENV) emcmake cmake -S . -B $(WEBBUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DKOVRIS_TESTS=OFF >/dev/null
	$(WEB_ENV) cmake --build $(WEBBUILD) -j $(JOBS) --target kovris_web

web-test: web
	@sh scripts/setup-deps.sh web-test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target kovris
	cd web && npm ci --no-audit --no-fund
	mkdir -p $(WEBBUILD)/downloads
	cd web && KOVRIS_CONSOLE=$(abspath $(BUILD))/kovris \
	  KOVRIS_PAGE=$(abspath $(WEBBUILD))/index.html node --test test/

clean:
	rm -rf $(BUILD) $(WINBUILD) $(DEBBUILD) $(DEBBUILD)-again $(WEBBUILD)
