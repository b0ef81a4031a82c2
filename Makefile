# The two set-up commands of the README, and a few more for developers.
#   make run      install what the program needs, build it, open it
#   make web      install what the page needs, build it in build-web/page/
#   make test     install everything, build the five builds, run every suite
#   make install  install the programs under PREFIX (default /usr/local)
#   make uninstall  remove them from PREFIX again
#   make bench    build and run the benchmarks (tables also in build-bench/bench/*.md)
#   make fuzz     run every fuzz target for SECONDS seconds each
# Every stage prints one line; its whole output goes to a log in build/logs/.

JOBS    ?= $(shell nproc)
SECONDS ?= 60
PREFIX  ?= /usr/local
STAGE   := bash scripts/stage.sh
LOGS    := build/logs
CONFIGURE := cmake -G Ninja -S .
# make test's builds treat every compiler warning as an error; the builds of make run,
# make web and make install only show them.
WERROR  := OFF
test: WERROR := ON
# The fuzzers' clang: the one on the PATH (Debian's clang package), else the newest
# versioned one installed.
CLANGXX ?= $(shell command -v clang++ || ls -v /usr/bin/clang++-[0-9]* 2>/dev/null | tail -n 1)
CLANGC  ?= $(patsubst %clang++,%clang,$(subst clang++-,clang-,$(CLANGXX)))

.PHONY: run web test install uninstall programs bench fuzz deps-run deps-web deps-test build build-asan build-tsan build-bench build-fuzz format

deps-run:
	@bash scripts/install-deps.sh run

deps-web:
	@bash scripts/install-deps.sh web

deps-test:
	@bash scripts/install-deps.sh test

# The program alone. A build folder that make test has configured keeps its tests.
build/build.ninja:
	@$(STAGE) "Configuring the build in build/" $(LOGS)/configure.log \
		$(CONFIGURE) -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The program looks for "poly.dat" in the folder it starts in, and writes files there:
# build/run/, which gets a copy of the samples the first time.
run: deps-run build/build.ninja
	@$(STAGE) "Building the program" $(LOGS)/build-program.log \
		cmake --build build -j $(JOBS) --target voxtela
	@mkdir -p build/run
	@[ -e build/run/poly.dat ] || cp data/poly.dat build/run/poly.dat
	@echo "Starting VOXTELA in build/run/"
	@cd build/run && ../apps/voxtela

# The three programs, the sample datasets, the desktop entry with its metainfo, the icons
# and the man pages. sudo is asked for only when the prefix (or the folder it will be made
# in) is not writable.
programs: deps-run build/build.ninja
	@$(STAGE) "Building the programs" $(LOGS)/build-programs.log \
		cmake --build build -j $(JOBS) --target voxtela voxtela-replay voxtela-batch man_pages

SUDO_FOR_PREFIX = folder="$(PREFIX)"; while [ ! -e "$$folder" ]; do folder=$$(dirname "$$folder"); done; \
	sudo=; [ -w "$$folder" ] || { sudo=sudo; sudo -v || exit 1; }

install: programs
	@$(SUDO_FOR_PREFIX); $(STAGE) "Installing into $(PREFIX)" $(LOGS)/install.log \
		$$sudo cmake --install build --prefix "$(PREFIX)"

# Removes exactly what make install put under PREFIX.
uninstall: programs
	@$(SUDO_FOR_PREFIX); $(STAGE) "Removing VOXTELA from $(PREFIX)" $(LOGS)/uninstall.log \
		$$sudo bash scripts/uninstall.sh "$(PREFIX)" build

build: deps-test
	@$(STAGE) "Configuring build/" $(LOGS)/configure.log \
		$(CONFIGURE) -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOXTELA_TESTS=ON \
		-DVOXTELA_WERROR=$(WERROR)
	@$(STAGE) "Building build/" $(LOGS)/build.log cmake --build build -j $(JOBS)

build-asan: deps-test
	@$(STAGE) "Configuring build-asan/ (sanitizers)" $(LOGS)/configure-asan.log \
		$(CONFIGURE) -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVOXTELA_SANITIZE=ON -DVOXTELA_TESTS=ON \
		-DVOXTELA_WERROR=$(WERROR)
	@$(STAGE) "Building build-asan/" $(LOGS)/build-asan.log cmake --build build-asan -j $(JOBS)

# The engine's thread test alone under ThreadSanitizer: two engines on two threads at once.
build-tsan: deps-test
	@$(STAGE) "Configuring build-tsan/ (thread sanitizer)" $(LOGS)/configure-tsan.log \
		$(CONFIGURE) -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOXTELA_THREAD_SANITIZER=ON \
		-DVOXTELA_TESTS=OFF -DVOXTELA_WERROR=$(WERROR)
	@$(STAGE) "Building build-tsan/" $(LOGS)/build-tsan.log \
		cmake --build build-tsan -j $(JOBS) --target engine_thread_tests

build-fuzz: deps-test
	@[ -n "$(CLANGXX)" ] || { echo "No clang++ is installed (scripts/install-deps.sh test installs it)"; exit 1; }
	@$(STAGE) "Configuring build-fuzz/ (clang, libFuzzer)" $(LOGS)/configure-fuzz.log \
		env CC=$(CLANGC) CXX=$(CLANGXX) $(CONFIGURE) -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOXTELA_FUZZ=ON \
		-DVOXTELA_TESTS=OFF -DVOXTELA_WERROR=$(WERROR)
	@$(STAGE) "Building build-fuzz/" $(LOGS)/build-fuzz.log \
		cmake --build build-fuzz -j $(JOBS) --target fuzz_targets

# The page: the program compiled to WebAssembly with Debian's Emscripten. The font generator
# runs on this machine, so the native build makes it first. Node.js from elsewhere than
# Debian needs NODE_PATH to find Debian's acorn, which emcc's optimiser uses.
WEB_ENV := env NODE_PATH=/usr/share/nodejs
web: deps-web build/build.ninja
	@$(STAGE) "Building the font generator" $(LOGS)/build-fontgen.log \
		cmake --build build -j $(JOBS) --target psf_to_source
	@$(STAGE) "Configuring build-web/ (Emscripten)" $(LOGS)/configure-web.log \
		$(WEB_ENV) emcmake $(CONFIGURE) -B build-web -DCMAKE_BUILD_TYPE=Release \
		-DVOXTELA_FONT_GENERATOR=$(CURDIR)/build/platform/psf_to_source -DVOXTELA_WERROR=$(WERROR)
	@$(STAGE) "Building the page in build-web/page/" $(LOGS)/build-web.log \
		$(WEB_ENV) cmake --build build-web -j $(JOBS)

# The browser tests' driver, puppeteer-core at the version of the lock file, which uses
# Debian's Chromium and downloads no browser.
tests/web/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	@$(STAGE) "Installing the browser tests' driver" $(LOGS)/npm.log \
		env PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund

# The fuzz targets run briefly on their corpora, all at once, so a regression shows here.
test: TEST_START := $(shell date +%s)
test: build build-asan build-tsan build-fuzz web tests/web/node_modules/.package-lock.json
	@bash scripts/run-suites.sh $(JOBS) 30 $(TEST_START)

# The engine against its peers in a Release build (-O3, the same flags for the engine and
# every contestant), then the programs of build/ as whole processes, then the batch tool's
# stream on 1, 2, 4 and all cores against the bare engine. A result that strays from GEOS's
# fails the target, once the rest is timed too.
bench: build build-bench
	@status=0; \
	build-bench/bench/engine_bench --markdown=build-bench/bench/engine-vs-peers.md || status=$$?; \
	python3 bench/whole_programs.py build --markdown build-bench/bench/whole-programs.md || status=$$?; \
	python3 bench/stream_throughput.py build --markdown build-bench/bench/stream-throughput.md || status=$$?; \
	exit $$status

build-bench: deps-test
	@$(STAGE) "Configuring build-bench/ (Release)" $(LOGS)/configure-bench.log \
		$(CONFIGURE) -B build-bench -DCMAKE_BUILD_TYPE=Release -DVOXTELA_TESTS=ON
	@$(STAGE) "Building build-bench/" $(LOGS)/build-bench.log \
		cmake --build build-bench -j $(JOBS) --target engine_bench engine_probe

fuzz: build-fuzz
	@bash fuzz/run-all.sh build-fuzz $(SECONDS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
