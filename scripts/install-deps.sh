#!/usr/bin/env bash
# Installs the Debian packages the build needs, asking apt only for what is missing.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev
          libbenchmark-dev clang libclang-rt-14-dev qt6-base-dev qt6-svg-dev
          libgl-dev fonts-dejavu-core locales libedit-dev
          appstream desktop-file-utils groff-base libgmp-dev libmpfr-dev
          xvfb dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
          file lintian x11-utils fonts-urw-base35 xdotool)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
