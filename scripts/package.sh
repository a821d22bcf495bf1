#!/usr/bin/env bash
# Builds the Debian package build/vekcalc_<version>_<arch>.deb: a Release build without tests,
# installed under /usr and packed by CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Debian's hardening flags: stack protector, fortified functions, read-only relocations bound
# at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# GCC 12 warns falsely of overlapping copies inside std::string at -O3 (its bug 105329).
CxxFlags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -Wno-restrict"
LinkFlags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$CxxFlags" \
      -DCMAKE_EXE_LINKER_FLAGS="$LinkFlags" -DCMAKE_SHARED_LINKER_FLAGS="$LinkFlags" >/dev/null
cmake --build build-package -j"$(nproc)"
rm -f build-package/vekcalc_*.deb
(cd build-package && cpack -G DEB >/dev/null)
mkdir -p build
for Deb in build-package/vekcalc_*.deb; do
    cp "$Deb" build/
    echo "build/$(basename "$Deb")"
done
