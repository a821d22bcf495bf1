#!/usr/bin/env bash
# Builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DVEKCALC_WERROR=ON
# Comma-decimal locales for the tests that check the program ignores the process locale; built
# into the build tree, so nothing system-wide changes.
mkdir -p build/locales
for Locale in de_DE fr_FR; do
    [ -d "build/locales/$Locale.UTF-8" ] ||
        localedef -i "$Locale" -f UTF-8 "build/locales/$Locale.UTF-8" 2>/dev/null || true
done
export LOCPATH="$PWD/build/locales"
# The package test builds a release of its own; CI runs it after these (ctest -L package).
ctest --test-dir build --no-tests=error --output-on-failure -j"$(nproc)" -LE package
