# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that try a program from outside share, sourced after
# they set program (the program tried) and cd into their work folder.
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run STATUS ARGUMENT...: runs the program with output to out and messages
# to err, within a time limit, and checks its status.
run() {
  local expected=$1
  shift
  timeout -k 5 60 "$program" "$@" > out 2> err
  local status=$?
  [ "$status" = "$expected" ] || fail "status $status, expected $expected: $*"
}
err_is() { [ "$(cat err)" = "$1" ] || fail "standard error is '$(cat err)', expected '$1'"; }
err_has() { grep -qF -- "$1" err || fail "standard error lacks '$1': $(head -c 300 err)"; }
one_line_err() { [ "$(wc -l < err)" = 1 ] || fail "standard error is not one line: $(head -c 300 err)"; }
out_empty() { [ ! -s out ] || fail "standard output is not empty"; }

# Ends the case: what the program wrote when something failed, and the status.
end_case() {
  if [ $failed != 0 ]; then
    echo "--- standard output (start)"; head -c 500 out 2> /dev/null; echo
    echo "--- standard error"; head -c 2000 err 2> /dev/null
  fi
  exit $failed
}
