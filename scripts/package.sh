#!/usr/bin/env bash
# Builds the Debian package in Release in build-release/ (installing missing Debian packages
# first) and prints the path of the .deb. Install it with: sudo apt install ./PATH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package >&2
# Debian's hardening and optimisation flags, as a Debian package build passes them; read at
# the first configure only.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DBUILD_TESTING=OFF -DSP_BUILD_BENCH=OFF "${launcher[@]}" >&2
cmake --build build-release -j"$(nproc)" >&2
cd build-release
rm -f ./*.deb
cpack -G DEB >&2
deb=(./*.deb)
[ ${#deb[@]} -eq 1 ] && [ -f "${deb[0]}" ] || { echo "package.sh: no single .deb in build-release" >&2; exit 1; }
echo "$PWD/${deb[0]#./}"
