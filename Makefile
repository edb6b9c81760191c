# Quenvale: `make run` builds and starts the game, `make test` builds and runs
# every suite. Both install whatever the machine is missing first.
SHELL := /bin/bash
NATIVE_BUILD := build/native
JOBS ?= $(shell nproc)

.PHONY: all deps client native build test test-unit test-browser test-client test-native test-desktop bench run

all: build

deps:
	tools/ensure-deps.sh

client: deps
	npm run build

native: client
	cmake -S native -B $(NATIVE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENVALE_WEB_DIST=$(CURDIR)/dist
	cmake --build $(NATIVE_BUILD) -j$(JOBS)

build: native

# The unit suite needs nothing built, so it runs beside the build.
test-unit: deps
	tools/test/suite.sh typecheck npm run --silent typecheck
	tools/test/suite.sh unit npm run --silent test:unit

test-browser: client
	tools/test/suite.sh browser npm run --silent test:browser

test-client: test-unit test-browser

test-native: native
	tools/test/suite.sh native ctest --test-dir $(NATIVE_BUILD) --output-on-failure -j$(JOBS)

# The game client inside the real shell, under a virtual display.
test-desktop: native
	tools/test/suite.sh desktop native/tests/desktop/run-under-xvfb.sh node tests/desktop/run.mjs $(NATIVE_BUILD)/quenvale

# Benchmarks print figures; they are not part of `make test`.
bench: native
	$(NATIVE_BUILD)/bench/scheme_bench

# The unit suite needs nothing built, so the build runs beside it. The suites
# that need the build then run one after another, as each gives a page or the
# shell only so long to come up. Every suite runs even when another fails; make
# then exits non-zero and each failed suite has said its name.
test: deps
	@$(MAKE) --no-print-directory --keep-going -j2 -o deps test-unit native; unit=$$?; \
	$(MAKE) --no-print-directory --keep-going -j1 -o deps -o client -o native test-native test-browser test-desktop; built=$$?; \
	exit $$((unit || built))

run: build
	tools/run.sh
