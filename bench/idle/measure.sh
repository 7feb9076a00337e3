#!/usr/bin/env bash
# What the game costs while the player does nothing, in a real window under
# Xvfb (Mesa's software OpenGL, as on a machine without a graphics card): the
# share of one core its process uses over a stretch of seconds, first on the
# title page, then in level 4's first room with the clock running. The room is
# reached by simulated clicks (xdotool), as a player would.
# Needs Xvfb and xdotool (apt-get install xvfb xdotool); CI does not run it.
# Usage: bench/idle/measure.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build="${1:-build}"
seconds="${2:-30}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
data="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

# A screen larger than the window, so the window opens at the stage's own
# 1280 x 720 and window pixels are stage coordinates.
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$build/bin/escape" --data "$data" >/dev/null 2>&1 &
game_pid=$!
window="$(xdotool search --sync --pid "$game_pid" 2>/dev/null | head -n 1)"
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${3:-1.5}"
}
# User plus system CPU time of the game, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
share() {
  local before after
  before="$(cpu_ticks)"
  sleep "$seconds"
  after="$(cpu_ticks)"
  awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.2f %% of a core (%.0f ms of CPU in %d s)", 100 * t / hz / s, 1000 * t / hz, s }'
}

sleep 3
click 640 360 2 # past the splash
echo "title page: $(share)"
click 640 440 # Play: the level select
click 340 465 3 # level 4: its title page
click 380 468 # Play: how to play
click 640 628 2 # Start: the first room, the clock running
echo "level 4's first room, clock running: $(share)"
