#!/usr/bin/env bash
# Start-up to first paint: the program against a minimal Qt window of the same build,
# each run RUNS times (default 10) on one virtual X screen; prints the medians and ratio.
#   bench/ui/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
bin=$build/bench/ui
for t in startup_timer startup_probe startup_floor; do
  [ -x "$bin/$t" ] || { echo "startup.sh: build $bin/$t first" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "startup.sh: needs Xvfb (bash scripts/install-deps.sh --all)" >&2; exit 2; }

disp=:$((500 + RANDOM % 300))
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null' EXIT
sleep 0.5
export DISPLAY=$disp QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

floor=$("$bin/startup_timer" "$runs" "$bin/startup_floor")
window=$("$bin/startup_timer" "$runs" "$bin/startup_probe")
echo "first paint, median of $runs: minimal window ${floor} ms, sectionprops ${window} ms"
awk -v a="$window" -v b="$floor" 'BEGIN { printf "ratio %.2f (target at most 1.5)\n", a / b }'
