#!/usr/bin/env bash
# Builds and runs every test (unit and scenario tests, headless).
# ORLAINE_BUILD=dir picks another build tree; extra cmake options via ORLAINE_CMAKE_ARGS.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --deps-only
build=${ORLAINE_BUILD:-build}
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ORLAINE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build" && ctest --output-on-failure -j"$(nproc)"
