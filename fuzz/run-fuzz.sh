#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers in a build tree of their own, then
# runs each one for a bounded time on a scratch copy of its seed corpus.
#
#   fuzz/run-fuzz.sh [SECONDS_PER_TARGET] [BUILD_DIR]
#
# SECONDS_PER_TARGET defaults to 30, BUILD_DIR to build-fuzz in the source tree. Crash inputs
# are written to BUILD_DIR/fuzz-artifacts/. Exits non-zero if any target crashed, leaked, hung
# or failed to build.
set -euo pipefail

Seconds="${1:-30}"
Source="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
Build="${2:-$Source/build-fuzz}"
Jobs="${FUZZ_BUILD_JOBS:-2}"

if ! [[ "$Seconds" =~ ^[0-9]+$ ]] || [ "$Seconds" -eq 0 ]; then
    echo "usage: $0 [SECONDS_PER_TARGET] [BUILD_DIR]" >&2
    exit 2
fi

cmake -S "$Source" -B "$Build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DVEKCALC_FUZZ=ON -DVEKCALC_SANITIZE=ON -DVEKCALC_BENCH=OFF -DVEKCALC_WITH_QT=OFF
cmake --build "$Build" -j "$Jobs" --target vekcalc_fuzz

Artifacts="$Build/fuzz-artifacts"
mkdir -p "$Artifacts"
Scratch="$(mktemp -d)"
trap 'rm -rf "$Scratch"' EXIT

Failed=0
# Each run: corpus, target and the longest input. The settings file runs twice: short inputs
# explore the format, long ones (up to 1 MB) the many-line paths of the reader and its index.
# libFuzzer grows its inputs slowly from short seeds (a long run stayed under 1 KB for four
# minutes), so a run for long inputs may use the whole length from the start and begins from
# one more seed: its corpus joined over and over, some 256 KB of many-section text.
for Run in engine:vekcalc_fuzz_engine_keys:4096 parse:vekcalc_fuzz_parse_text:4096 \
    settings:vekcalc_fuzz_settings_file:4096 settings:vekcalc_fuzz_settings_file:1048576; do
    Corpus="${Run%%:*}"
    Rest="${Run#*:}"
    Target="${Rest%%:*}"
    MaxLen="${Rest#*:}"
    rm -rf "$Scratch/$Corpus"
    cp -r "$Source/fuzz/corpus/$Corpus" "$Scratch/$Corpus"
    LenControl=100
    if [ "$MaxLen" -gt 4096 ]; then
        LenControl=0
        Long="$Scratch/long-seed"
        : >"$Long"
        while [ "$(stat -c %s "$Long")" -lt 262144 ]; do
            cat "$Scratch/$Corpus"/* >>"$Long"
        done
        mv "$Long" "$Scratch/$Corpus/"
    fi
    echo "=== $Target (inputs up to $MaxLen bytes): ${Seconds}s"
    # -timeout catches a single input that hangs; the key cap in the harness keeps honest
    # inputs far below it.
    if "$Build/bin/$Target" "$Scratch/$Corpus" \
        -max_total_time="$Seconds" -max_len="$MaxLen" -len_control="$LenControl" -timeout=10 \
        -artifact_prefix="$Artifacts/$Target-" -print_final_stats=1; then
        echo "=== $Target: no crash"
    else
        echo "=== $Target: FAILED (reproducer in $Artifacts)" >&2
        Failed=1
    fi
done
exit "$Failed"
