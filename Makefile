# Quenvale: `make run` builds and starts the game, `make test` builds and runs
# every suite. Both install whatever the machine is missing first.
SHELL := /bin/bash
NATIVE_BUILD := build/native
JOBS ?= $(shell nproc)

.PHONY: all deps client native build test test-client test-native test-desktop bench run

all: build

deps:
	tools/ensure-deps.sh

client: deps
	npm run build

native: client
	cmake -S native -B $(NATIVE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENVALE_WEB_DIST=$(CURDIR)/dist
	cmake --build $(NATIVE_BUILD) -j$(JOBS)

build: native

test-client: client
	npm test

test-native: native
	ctest --test-dir $(NATIVE_BUILD) --output-on-failure -j$(JOBS)

# The game client inside the real shell, under a virtual display.
test-desktop: native
	xvfb-run -a node tests/desktop/run.mjs $(NATIVE_BUILD)/quenvale

# Benchmarks print figures; they are not part of `make test`.
bench: native
	$(NATIVE_BUILD)/bench/scheme_bench

test: test-client test-native test-desktop

run: build
	tools/run.sh
