#!/usr/bin/env bash
# Long random play outside CI: ACTIONS random actions (default a million) on
# every built level, from SEED (default: the time), on the release build.
# A failure prints the seed, the action and the invariant, and leaves the
# shortened reproducing script in the current folder.
#   scripts/monkey.sh [ACTIONS] [SEED]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
actions="${1:-1000000}"
seed="${2:-$(( $(date +%s) % 1000000000 ))}"
build="${ESCAPE_BUILD_DIR:-$root/build}"
if [ ! -x "$build/bin/escape-play" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target escape-play all >/dev/null
export ESCAPE_LEVELS_DIR="$build/bin/levels"
exec "$build/bin/escape-play" --monkey "$actions" --seed "$seed"
