#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A study stopped by SIGTERM (what a cluster's scheduler sends; the shell
# has a background job ignore SIGINT) ends by that signal between runs and
# leaves no file, not even a temporary one, where --out would have written.
# Usage: check-study-interrupt.sh QUILLMERE_STUDY WORK_FOLDER
set -u
study=$1 work=$2
rm -rf "$work" && mkdir -p "$work/out" && cd "$work" || exit 1

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Far more replicates than the test waits for.
"$study" replicates 1000000 --check StochasticCheckBox --set StochasticVariance=10 \
  --check StochasticNCheck --threads 2 --progress --out out/replicates.tsv 2> err &
pid=$!
for _ in $(seq 300); do
  grep -q " done" err 2> /dev/null && break
  sleep 0.1
done
grep -q " done" err || fail "no progress was shown"
kill -TERM "$pid"
for _ in $(seq 300); do
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2> /dev/null; then
  fail "still running 30 s after the interrupt"
  kill -KILL "$pid"
fi
wait "$pid"
status=$?
# 143: ended by SIGTERM, as the shell reports it.
[ "$status" = 143 ] || fail "status $status, not 143"
grep -q "the study was cancelled; nothing was written" err || fail "no message: $(tail -c 300 err)"
[ -z "$(ls -A out)" ] || fail "left behind: $(ls -A out)"
exit $failed
