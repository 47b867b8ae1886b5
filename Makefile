# The front door: every target installs what is missing first (scripts/install-deps).
SHELL := /bin/bash
.DEFAULT_GOAL := build
.PHONY: deps interface build run test test-interface test-unit test-sanitize test-db test-e2e bench clean

deps:
	@scripts/install-deps

# Without an anon key, the local backend's (the backend is built first); a hosted address
# without its key stops here.
interface: deps
	scripts/build-interface

build: interface
	cmake --preset release >/dev/null
	cmake --build --preset release

run: deps
	scripts/run-dovrane

test: deps
	scripts/test-all

bench: build
	bench/run

clean:
	rm -rf build interface/dist
