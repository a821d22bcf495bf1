#!/usr/bin/env bash
# Builds VekCalc and starts it. Until the window exists this is the key runner's interactive
# mode: type keys such as "5 + 2 * 3 =" and press Enter; Ctrl+D ends it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
echo "VekCalc keys: type a line of keys (e.g. 5 + 2 * 3 =), Ctrl+D to quit; --help for the keys." >&2
exec build/bin/vekcalc-keys "$@"
