#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -x build/src/ui/sectionprops ]; then
  exec build/src/ui/sectionprops
fi
# Until the window exists: the command-line tool on the example section.
exec build/src/cli/sectionprops-cli --bfc 14.7 --tfc 1.03 --hw 14.7 --tw 0.645 --bft 12 --tft 0.75
