#!/usr/bin/env bash
# Builds the Debian package in Release in build-release/ (installing missing Debian packages
# first) and prints the path of the .deb. Install it with: sudo apt install ./PATH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package >&2
# The flags of a Debian package build, with all of Debian's hardening.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
      -DBUILD_TESTING=OFF -DSP_BUILD_BENCH=OFF "${launcher[@]}" >&2
cmake --build build-release -j"$(nproc)" >&2
cd build-release
rm -f ./*.deb
cpack -G DEB >&2
deb=(./*.deb)
[ ${#deb[@]} -eq 1 ] && [ -f "${deb[0]}" ] || { echo "package.sh: no single .deb in build-release" >&2; exit 1; }
echo "$PWD/${deb[0]#./}"
