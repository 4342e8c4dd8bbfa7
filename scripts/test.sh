#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --test
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
