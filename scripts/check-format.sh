#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from .clang-format; prints what would change.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || bash scripts/install-deps.sh --test
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "check-format: every C++ file follows .clang-format"
