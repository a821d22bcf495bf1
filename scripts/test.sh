#!/usr/bin/env bash
# Builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DVEKCALC_WERROR=ON
ctest --test-dir build --no-tests=error --output-on-failure -j"$(nproc)"
