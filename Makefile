# The commands of the README: `make run`, `make test`, `make bench`.
# `make run` builds the program alone with the build and run packages; the tests and benchmarks
# are built by `make build`, `make test` and `make bench`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all configure build run test bench clean

all: build

configure:
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build:
	@bash scripts/install-deps.sh build run test
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run:
	@bash scripts/install-deps.sh build run
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target advent-calendar
	@./$(BUILD_DIR)/advent-calendar

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@bash bench/run-all.sh $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR)
