#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, then runs the benchmarks
# at a small size so that they keep building and working.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The same build as the start command's (scripts/build.sh), so running one
# after the other builds once.
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
ORVANTI_BENCH_ENTRIES=2000 ./build/bench/orvanti-bench --benchmark_min_time=0.01
