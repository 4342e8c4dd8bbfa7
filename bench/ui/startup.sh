#!/usr/bin/env bash
# Start-up to first paint: the program against a minimal Qt window of the same build, on one
# virtual X screen. Each repetition starts both RUNS times (default 10) and takes their
# medians; the script prints each repetition, then the medians over REPS repetitions
# (default 5) of the times, the resident memory after the first paint and the ratio.
#   bench/ui/startup.sh [BUILD_DIR] [RUNS] [REPS]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
reps=${3:-5}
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

# One line per repetition: floor ms, floor MB, program ms, program MB.
results=()
for ((rep = 1; rep <= reps; ++rep)); do
  # Alternate which goes first, so that a drift of the machine's load favours neither.
  if ((rep % 2)); then
    floor=$("$bin/startup_timer" "$runs" "$bin/startup_floor")
    window=$("$bin/startup_timer" "$runs" "$bin/startup_probe")
  else
    window=$("$bin/startup_timer" "$runs" "$bin/startup_probe")
    floor=$("$bin/startup_timer" "$runs" "$bin/startup_floor")
  fi
  read -r floor_ms floor_mb <<<"$floor"
  read -r window_ms window_mb <<<"$window"
  results+=("$floor_ms $floor_mb $window_ms $window_mb")
  awk -v r="$rep" -v a="$window_ms" -v b="$floor_ms" \
    'BEGIN { printf "repetition %d: minimal window %.1f ms, sectionprops %.1f ms, ratio %.2f\n", r, b, a, a / b }'
done

printf '%s\n' "${results[@]}" | awk -v runs="$runs" '
  function median(v, n,   i, j, t) {
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { ++n; fm[n] = $1; fr[n] = $2; wm[n] = $3; wr[n] = $4; q[n] = $3 / $1 }
  END {
    printf "first paint, median of %d repetitions of %d runs: minimal window %.1f ms, sectionprops %.1f ms\n", n, runs, median(fm, n), median(wm, n)
    printf "resident memory after first paint: minimal window %.1f MB, sectionprops %.1f MB\n", median(fr, n), median(wr, n)
    printf "ratio %.2f (median of the repetitions; target at most 1.3)\n", median(q, n)
  }'
