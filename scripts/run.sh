#!/usr/bin/env bash
# Builds VekCalc and starts the calculator window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/bin/vekcalc "$@"
