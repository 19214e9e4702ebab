# Thin wrapper over the CMake presets. Every target installs what is missing first.
SHELL := /bin/bash
JOBS  ?= $(shell nproc)
FORMAT_FILES = $(shell git ls-files -co --exclude-standard -- '*.cpp' '*.h' 2>/dev/null || find src app tests bench -name '*.cpp' -o -name '*.h')

DEMO_DIR := $(CURDIR)/build/demo
DEMO_ENV := EXEC=$(DEMO_DIR)/exec DATA=$(CURDIR)/data DRAM=$(DEMO_DIR)/dram TEMP=$(DEMO_DIR)/temp \
            EC3_PRIVAT_DATAPATH=$(DEMO_DIR)/private

.PHONY: all setup build demo test test-ci test-asan bench format format-check clean

all: build

setup:
	@./scripts/setup

build: setup
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

demo: build
	@rm -rf $(DEMO_DIR) && mkdir -p $(DEMO_DIR)/exec $(DEMO_DIR)/dram $(DEMO_DIR)/temp $(DEMO_DIR)/private $(DEMO_DIR)/pos
	@cp examples/demo/* $(DEMO_DIR)/pos/
	@cd $(DEMO_DIR)/pos && $(DEMO_ENV) $(CURDIR)/build/default/ec3weld B0001 1 1 1 -refresh; rc=$$?; \
	  if [ $$rc -gt 1 ]; then echo "demo: ec3weld failed with exit code $$rc"; exit 1; fi
	@echo "demo: files written to $(DEMO_DIR)/pos:"; ls -l $(DEMO_DIR)/pos

test: setup format-check test-ci test-asan

test-ci:
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)

test-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: setup
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

format: setup
	clang-format -i $(FORMAT_FILES)

format-check:
	@clang-format --dry-run --Werror $(FORMAT_FILES) && echo "format: ok"

clean:
	rm -rf build
