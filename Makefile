# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= 2
export XDG_RUNTIME_DIR ?= /tmp/feltmore-runtime-$(shell id -u)

.PHONY: deps configure build run test bench clean format install deb

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	$(BUILD)/blackjack $(ARGS)

test: build
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) --timeout 300

# The core benchmarks build apart from the windows; the start-up one times the game of the usual build.
bench: configure
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFELTMORE_BENCH=ON -DFELTMORE_TESTS=OFF >/dev/null
	@cmake --build build-bench -j$(JOBS) --target benchmarks
	@cmake --build $(BUILD) -j$(JOBS) --target blackjack
	@mkdir -p -m 700 $(XDG_RUNTIME_DIR)
	@for b in build-bench/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; \
	  FELTMORE_BLACKJACK=$(abspath $(BUILD))/blackjack "$$b" || exit 1; done

# `make install PREFIX=/opt/feltmore` (DESTDIR is honoured too): the two programs, their data, launcher,
# icons, AppStream data and manual pages.
PREFIX ?= /usr/local
install: configure
	@cmake --build $(BUILD) -j$(JOBS) --target blackjack feltmore-sim
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package: the two programs alone, built with the usual flags (so ccache serves them) and stripped.
deb: deps
	@cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFELTMORE_TESTS=OFF >/dev/null
	@cmake --build build-deb -j$(JOBS) --target blackjack feltmore-sim
	cd build-deb && cpack -G DEB
	@ls build-deb/feltmore_*.deb

clean:
	rm -rf $(BUILD) build-bench build-deb

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
