# Entry points: `make run` builds and starts the editor, `make test` builds and runs every test,
# `make bench` runs the benchmarks (on an Xvfb display of their own when there is none), `make soak`
# a million random keys through the whole program, `make fuzz` every fuzz target for FUZZ_S seconds.
# Missing Debian packages are installed first. `make install` (PREFIX, default /usr/local, and
# DESTDIR) installs the program, `make uninstall` removes what it installed, `make deb` builds the
# Debian package and checks it with lintian.

PACKAGES := cmake g++ make pkg-config libsdl2-dev libx11-dev libxext-dev libpng-dev zlib1g-dev \
            libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-apps x11-xkb-utils \
            xterm python3 console-data console-setup-linux kbd bdf2psf xfonts-utils
# Firmware whose fonts the font scanner's tests look for.
PACKAGES += seabios vgabios memtest86+
# What `make install`, `make deb` and their test use: man, desktop-file-validate, lintian, CPack's
# dependency computation.
PACKAGES += man-db desktop-file-utils lintian dpkg-dev file
# The web page: Emscripten (with the acorn module its tools need), headless Chromium and Debian's
# Python modules for the browser test.
PACKAGES += emscripten node-acorn chromium python3-websocket python3-pil
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench
SOAK_DIR := build/soak
FUZZ_DIR := build/fuzz
DEB_DIR := build/deb
PREFIX ?= /usr/local
# The web page (build/web, a static folder) and the Emscripten build that writes it.
WEB_DIR := build/web
WEB_BUILD_DIR := build/web-build
WEB_PORT ?= 8000
# Debian's emscripten finds its Node.js modules (acorn) there.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
# libFuzzer comes with clang's runtime libraries.
FUZZ_PACKAGES := clang libclang-rt-14-dev
SOAK_KEYS ?= 1000000
SOAK_LANES ?= 4
FUZZ_S ?= 60

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: run test bench deps release format web serve-web

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target korvelin korvelin-drive korvelin-font

run: release
	./$(RELEASE_DIR)/korvelin $(ARGS)

web: deps
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
	    -DKORVELIN_WEB_DIR=$(abspath $(WEB_DIR)) >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD_DIR) -j $(JOBS) --target korvelin-web

serve-web: web
	@echo "http://localhost:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_DIR)

# The test suite includes the web page in headless Chromium.
test: deps web
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DKORVELIN_SANITIZE=ON -DKORVELIN_TESTS=ON \
	    -DKORVELIN_WEB_PAGE=$(abspath $(WEB_DIR)) >/dev/null
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

# The window benchmarks open and close SDL's window again and again; an X server that resets when
# its last client leaves (as Xvfb does by default) refuses the next connection while it resets,
# and SDL then finds no display.
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DKORVELIN_BENCHMARKS=ON >/dev/null
	cmake --build $(BENCH_DIR) -j $(JOBS) --target korvelin_bench
	$(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24 -noreset") ./$(BENCH_DIR)/bench/korvelin_bench

.PHONY: install uninstall deb

install: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_DIR)

uninstall:
	DESTDIR="$(DESTDIR)" cmake --build $(RELEASE_DIR) --target uninstall

# Built with Debian's own compiler and linker flags (hardening, reproducible paths); lintian's
# errors fail the build.
deb: deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	    cmake -S . -B $(DEB_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	cmake --build $(DEB_DIR) -j $(JOBS)
	cd $(DEB_DIR) && cpack -G DEB
	lintian --fail-on error $(DEB_DIR)/korvelin_*.deb

.PHONY: soak fuzz

# Optimised with the sanitizers on, sessions run in SOAK_LANES processes at once; SOAK_SEED
# repeats a run.
soak: deps
	cmake -S . -B $(SOAK_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_SANITIZE=ON -DKORVELIN_TESTS=ON >/dev/null
	cmake --build $(SOAK_DIR) -j $(JOBS) --target korvelin-soak
	./$(SOAK_DIR)/tests/korvelin-soak --keys $(SOAK_KEYS) --lanes $(SOAK_LANES) $(if $(SOAK_SEED),--seed $(SOAK_SEED))

fuzz: deps
	$(MAKE) deps PACKAGES="$(FUZZ_PACKAGES)"
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DKORVELIN_SANITIZE=ON -DKORVELIN_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target korvelin_fuzzers
	tests/fuzz/run_fuzzers.sh $(FUZZ_DIR) $(FUZZ_S)

format:
	find src tests tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
