#!/usr/bin/env bash
# Start-up and peak memory of the game beside a bare SDL2 program, each run to
# its first drawn frame and quit. Needs a display (run under xvfb-run without one).
# Usage: bench/startup/measure.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
runs=10
elapsed() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(((e - s) / 1000)); }
peak() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -n 1; }
# The bare program asks SDL for its default renderer (OpenGL, in software when
# there is no graphics card); "bare, software" is the same program told to use
# SDL's software renderer, as the game does where it finds no graphics card.
bare=0 soft=0 game=0
for _ in $(seq $runs); do
  bare=$((bare + $(elapsed "$build/bin/bare_sdl")))
  soft=$((soft + $(elapsed env SDL_RENDER_DRIVER=software "$build/bin/bare_sdl")))
  game=$((game + $(elapsed "$build/bin/escape" --data "$data" --quit-after-first-frame)))
done
echo "start-up to first frame, mean of $runs: bare $((bare / runs / 1000)) ms, bare with software renderer $((soft / runs / 1000)) ms, game $((game / runs / 1000)) ms"
echo "peak memory: bare $(peak "$build/bin/bare_sdl") KiB, bare with software renderer $(peak env SDL_RENDER_DRIVER=software "$build/bin/bare_sdl") KiB, game $(peak "$build/bin/escape" --data "$data" --quit-after-first-frame) KiB"
