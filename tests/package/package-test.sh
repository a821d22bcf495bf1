#!/usr/bin/env bash
# Builds the .deb with scripts/package.sh, checks what it holds, unpacks it into a temporary
# folder and runs and validates what was unpacked. Nothing is installed on the system.
# Usage: package-test.sh <program version>
set -euo pipefail
Version=$1
Root=$(cd "$(dirname "$0")/../.." && pwd)
Arch=$(dpkg --print-architecture)
Deb="$Root/build/vekcalc_${Version}_${Arch}.deb"

rm -f "$Deb"
bash "$Root/scripts/package.sh"
[ -f "$Deb" ] || { echo "no package at $Deb"; exit 1; }

Failed=0
fail() { echo "FAIL: $*"; Failed=1; }

Listing=$(dpkg-deb -c "$Deb" | awk '{print $NF}')
Expected=(
    ./usr/bin/vekcalc
    ./usr/bin/vekcalc-keys
    ./usr/share/applications/vekcalc.desktop
    ./usr/share/metainfo/com.vekconsultancy.vekcalc.metainfo.xml
    ./usr/share/man/man1/vekcalc.1.gz
    ./usr/share/man/man1/vekcalc-keys.1.gz
    ./usr/share/doc/vekcalc/copyright
    ./usr/share/doc/vekcalc/LICENSE
    ./usr/share/doc/vekcalc/THIRD-PARTY.md
    ./usr/share/doc/vekcalc/Readme.txt
    ./usr/share/doc/vekcalc/whatsnew.txt
    ./usr/share/icons/hicolor/scalable/apps/vekcalc.svg
    "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vekcalc/libvekcalc-print.so"
)
for Size in 16 24 32 48 64 128 256; do
    Expected+=("./usr/share/icons/hicolor/${Size}x${Size}/apps/vekcalc.png")
done
for File in "${Expected[@]}"; do
    grep -qxF "$File" <<<"$Listing" || fail "the package lacks $File"
done
# Dependencies are found from the linked libraries, so the Qt and GMP packages are named.
Depends=$(dpkg-deb -f "$Deb" Depends)
for Library in libqt6widgets6 libgmp10 libmpfr6; do
    grep -q "$Library" <<<"$Depends" || fail "Depends lacks $Library: $Depends"
done

Unpacked=$(mktemp -d)
trap 'rm -rf "$Unpacked"' EXIT
dpkg-deb -x "$Deb" "$Unpacked"
for Program in vekcalc-keys vekcalc; do
    Shown=$(QT_QPA_PLATFORM=offscreen "$Unpacked/usr/bin/$Program" --version) ||
        fail "$Program --version failed"
    grep -qF "$Version" <<<"$Shown" || fail "$Program --version shows '$Shown', not $Version"
done
# The program loads its printing module by the full path it is installed at, under the entry
# name of this version, which the module exports.
Module="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vekcalc/libvekcalc-print.so"
Entry="VekCalcPrintModule_${Version//./_}"
# Qt keeps the path as UTF-16 text.
strings -el "$Unpacked/usr/bin/vekcalc" | grep -qxF "$Module" || fail "vekcalc does not name $Module"
grep -qaF "$Entry" "$Unpacked/usr/bin/vekcalc" || fail "vekcalc does not ask for $Entry"
nm -D --defined-only "$Unpacked$Module" | grep -qw "$Entry" || fail "the module lacks $Entry"
desktop-file-validate "$Unpacked/usr/share/applications/vekcalc.desktop" ||
    fail "the desktop file does not validate"
appstreamcli validate --no-net "$Unpacked/usr/share/metainfo/com.vekconsultancy.vekcalc.metainfo.xml" ||
    fail "the metainfo does not validate"
lintian --fail-on error --no-tag-display-limit "$Deb" || fail "lintian reports errors"

[ "$Failed" -eq 0 ] && echo "package $Deb checked"
exit "$Failed"
