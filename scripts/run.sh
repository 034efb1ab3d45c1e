#!/usr/bin/env bash
# Starts the game (building it first when needed). Options go to orlaine: --help lists them.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/app/orlaine ] || scripts/setup.sh
cmake --build build -j"$(nproc)" >/dev/null
exec build/app/orlaine "$@"
