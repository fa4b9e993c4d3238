#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries quillmere-run from outside with what a careless or hostile caller
# may hand it: endless input, output that cannot be written, names that
# look like options, text that would break a message. One case a call.
# Usage: hostile-input.sh QUILLMERE_RUN WORK_FOLDER CASE
set -u
runner=$1 work=$2 case=$3

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run STATUS ARGUMENT...: runs the runner with output to out and messages to
# err, within a time limit, and checks its status.
run() {
  local expected=$1
  shift
  timeout 60 "$runner" "$@" > out 2> err
  local status=$?
  [ "$status" = "$expected" ] || fail "status $status, expected $expected: $*"
}
err_is() { [ "$(cat err)" = "$1" ] || fail "standard error is '$(cat err)', expected '$1'"; }
err_has() { grep -qF -- "$1" err || fail "standard error lacks '$1': $(head -c 300 err)"; }
one_line_err() { [ "$(wc -l < err)" = 1 ] || fail "standard error is not one line: $(head -c 300 err)"; }
out_empty() { [ ! -s out ] || fail "standard output is not empty"; }

case $case in
  endless-device)
    ln -s /dev/zero zero.BAS
    for input in /dev/zero zero.BAS; do
      run 1 "$input"
      err_has "File too large"; one_line_err; out_empty
    done ;;
  endless-fifo)
    mkfifo endless.ECO
    yes 1.000 2> /dev/null > endless.ECO &
    writer=$!
    run 1 endless.ECO
    kill "$writer" 2> /dev/null; wait "$writer" 2> /dev/null
    err_has "File too large"; one_line_err; out_empty ;;
  large-file)
    truncate -s 65M large.ECO
    run 1 large.ECO
    err_has "File too large"; out_empty ;;
  empty-file)
    : > empty.BAS
    printf ' \r\n\t\r\n' > blank.ECO
    for input in empty.BAS blank.ECO; do
      run 1 "$input"
      err_has "The file holds no values"; one_line_err; out_empty
    done ;;
  output-full)
    for options in --precise "" --help; do
      # shellcheck disable=SC2086
      timeout 60 "$runner" $options > /dev/full 2> err
      status=$?
      [ "$status" = 1 ] || fail "status $status with output to /dev/full ($options)"
      err_is "quillmere-run: standard output: Disk full"
    done ;;
  output-closed)
    timeout 60 "$runner" --precise >&- 2> err
    status=$?
    [ "$status" = 1 ] || fail "status $status with standard output closed"
    err_is "quillmere-run: standard output is closed"
    # No file the run opens may take the place of the closed output.
    timeout 60 "$runner" --save run.BAS >&- 2> err
    [ -s run.BAS ] && ! grep -q Harmonic run.BAS || fail "the report went into the saved file" ;;
  *)
    fail "no case $case" ;;
esac

if [ $failed != 0 ]; then
  echo "--- standard output (start)"; head -c 500 out 2> /dev/null; echo
  echo "--- standard error"; head -c 2000 err 2> /dev/null
fi
exit $failed
