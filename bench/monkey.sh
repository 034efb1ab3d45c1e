#!/usr/bin/env bash
# The monkey's long run: seeded random input (taps, drags, holds, keys, text,
# focus changes, resizes) on the real game, headless and drawing every frame,
# from a fresh install. Prints the frames run, the frame rate and the screens
# reached, and fails (status 1) when an error was logged or the game crashed.
#
#   bench/monkey.sh [BUILD_DIR] [SEED] [FRAMES]     defaults: build 1 1000000
#
# Use a release build (RelWithDebInfo): the sanitizer build runs the short run
# of the tests (ctest -R monkey) instead. The game flushes its preferences
# whenever a frame changed them; TMPDIR=/dev/shm keeps those writes off the disk.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seed=${2:-1}
frames=${3:-1000000}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/app/orlaine" --headless --window 1280x720 --lang en \
  --data-dir "$dir/data" --pictures-dir "$dir/photos" --monkey "$seed" --frames "$frames"
