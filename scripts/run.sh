#!/usr/bin/env bash
# Starts the game (building it first when needed). Options go to orlaine: --help lists them.
# Relative paths in the options (--data-dir saves, --play-script FILE) are taken from the
# caller's working directory, which this script leaves as it is.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$repo/build/app/orlaine" ] || "$repo/scripts/setup.sh"
cmake --build "$repo/build" -j"$(nproc)" >/dev/null
exec "$repo/build/app/orlaine" "$@"
