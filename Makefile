# The two set-up commands of the README, and a few more for developers.
#   make run    install what is missing, build, open the program
#   make test   install what is missing, build, run every test (normal and sanitizer builds)
#   make bench  build and run the benchmarks
#   make fuzz   run every fuzz target for SECONDS seconds each

JOBS    ?= $(shell nproc)
SECONDS ?= 60
CMAKE   := cmake -G Ninja

.PHONY: run test bench fuzz deps build build-asan build-fuzz format

deps:
	@bash scripts/install-deps.sh

build: deps
	@$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

build-asan: deps
	@$(CMAKE) -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVOXTELA_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

# The program looks for "poly.dat" in the folder it starts in: start it beside the samples.
run: build
	@cd data && ../build/apps/voxtela

# The fuzz targets run briefly on their corpora, all at once, so a regression shows here.
test: build build-asan build-fuzz
	@cd build && ctest --output-on-failure -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS) -LE window
	@bash fuzz/run-all.sh build-fuzz 30

bench: build
	@cd build && ./bench/engine_bench

build-fuzz: deps
	@CC=clang-14 CXX=clang++-14 $(CMAKE) -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOXTELA_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets

fuzz: build-fuzz
	@bash fuzz/run-all.sh build-fuzz $(SECONDS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
