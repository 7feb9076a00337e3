#!/usr/bin/env bash
# Sets up, builds and runs every test, level walkthroughs included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh Release
ctest --test-dir build --output-on-failure -j "$(nproc)"
