#!/usr/bin/env bash
# Builds the whole tree, Qt parts included, with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test under them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Debug: on a fresh machine compiling costs more than the slower instrumented tests.
cmake -S . -B build-sanitize -G Ninja -DVEKCALC_SANITIZE=ON -DVEKCALC_BENCH=OFF -DVEKCALC_WITH_QT=ON \
      -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j"$(nproc)"
# The comma-decimal locales, as scripts/test.sh builds them, so the locale tests run here too.
mkdir -p build-sanitize/locales
for Locale in de_DE fr_FR; do
    [ -d "build-sanitize/locales/$Locale.UTF-8" ] ||
        localedef -i "$Locale" -f UTF-8 "build-sanitize/locales/$Locale.UTF-8" 2>/dev/null || true
done
export LOCPATH="$PWD/build-sanitize/locales"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --no-tests=error --output-on-failure -j"$(nproc)" -LE package
