#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets for a long time, by hand: each target in its own
# libFuzzer fork mode with several workers, all targets at once. New inputs
# go to build-fuzz/fuzz/found/<target>, findings to build-fuzz/fuzz/findings/,
# each target's log to build-fuzz/fuzz/logs/<target>.log.
#
#   scripts/fuzz-long.sh [-n INPUTS] [-w WORKERS] [TARGET...]
#
# INPUTS per target (default 1000000), WORKERS per target (default 4); the
# targets default to all of them.
set -euo pipefail
cd "$(dirname "$0")/.."

inputs=1000000
workers=4
while getopts "n:w:" option; do
  case $option in
    n) inputs=$OPTARG ;;
    w) workers=$OPTARG ;;
    *) sed -n '2,11p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

cmake --preset fuzz >/dev/null
cmake --build build-fuzz --target fuzz
dir=build-fuzz/fuzz
mkdir -p "$dir/logs" "$dir/findings"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for target in "$dir"/*Fuzzer; do targets+=("$(basename "$target")"); done
fi

pids=()
for target in "${targets[@]}"; do
  mkdir -p "$dir/found/$target"
  "$dir/$target" -fork="$workers" -ignore_crashes=1 -runs="$inputs" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/findings/$target-" "$dir/found/$target" "fuzz/corpus/$target" \
    >"$dir/logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || status=1
  target=${targets[$i]}
  runs=$(grep -oE '#[0-9]+' "$dir/logs/$target.log" | tail -1)
  findings=$(find "$dir/findings" -name "$target-*" | wc -l)
  echo "$target: ${runs#\#} inputs, $findings finding(s)"
done
exit $status
