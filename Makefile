# The two commands of the README:
#   make run    sets up what is missing, builds, and starts KOVRIS
#   make test   sets up what is missing, builds, and runs every test
# Options: BUILD=dir (default build), SANITIZE=1 (AddressSanitizer and
# UndefinedBehaviorSanitizer build), JOBS=n.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SANITIZE ?= 0
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo
ifeq ($(SANITIZE),1)
CMAKE_FLAGS += -DKOVRIS_SANITIZE=ON
endif

.PHONY: run test build build-only clean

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

clean:
	rm -rf $(BUILD)
