#!/usr/bin/env bash
# Runs the numeric, engine and store tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-sanitize -G Ninja -DVEKCALC_SANITIZE=ON -DVEKCALC_BENCH=OFF -DVEKCALC_WITH_QT=OFF \
      -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize -L sanitize --no-tests=error --output-on-failure -j"$(nproc)"
