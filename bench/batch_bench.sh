#!/usr/bin/env bash
# Times sectionprops-cli --batch on generated CSV files of 100,000 and 1,000,000 rows, on
# one core: median rows per second of wall time and of processor time (user + sys) over
# several runs, and the peak memory of each size (it must not grow with the row count).
# Usage: bench/batch_bench.sh [BUILD_DIR] [RUNS] [CPU]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
cpu=${3:-0}
cli="$build/src/cli/sectionprops-cli"
[ -x "$cli" ] || { echo "no $cli; build first" >&2; exit 2; }
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

for rows in 100000 1000000; do
  csv="$dir/rows$rows.csv"
  awk -v n="$rows" 'BEGIN {
    print "bfc,tfc,hw,tw,bft,tft,depth"; srand(7);
    for (i = 0; i < n; i++)
      printf "%.3f,%.3f,%.2f,%.4f,%.3f,%.3f,0\n", 6 + 20*rand(), 0.5 + 2*rand(), 10 + 60*rand(), 0.25 + 0.5*rand(), 6 + 20*rand(), 0.5 + 2*rand()
  }' > "$csv"
  secs=() cpus=() mems=()
  for ((r = 0; r < runs; r++)); do
    out=$( { /usr/bin/time -f "%e %U %S %M" taskset -c "$cpu" "$cli" --batch "$csv" > /dev/null; } 2>&1 | tail -1)
    read -r wall user sys mem <<< "$out"
    secs+=("$wall") cpus+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')") mems+=("$mem")
  done
  median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  med=$(median "${secs[@]}")
  medCpu=$(median "${cpus[@]}")
  mem=$(printf '%s\n' "${mems[@]}" | sort -n | tail -1)
  awk -v r="$rows" -v s="$med" -v c="$medCpu" -v m="$mem" 'BEGIN {
    printf "%8d rows: median %.3f s wall, %.0f rows/s; median %.2f s processor, %.0f rows/processor-s; peak RSS %d KiB\n",
      r, s, (s > 0 ? r / s : 0), c, (c > 0 ? r / c : 0), m }'
done
