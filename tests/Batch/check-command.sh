#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command-line program (quillmere-run, quillmere-study) once in an empty folder and checks what it gave.
# Usage: check-command.sh PROGRAM WORK_FOLDER STATUS [CHECK...] -- [ARGUMENT...]
# Checks: --stdout-empty, --stdout-has TEXT, --stderr-has TEXT,
#         --stdout-lines REGEX N (N lines match), --stderr-lines REGEX N,
#         --stdout-starts-with FILE
set -u
runner=$1 work=$2 expected_status=$3
shift 3

checks=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do checks+=("$1"); shift; done
shift

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
"$runner" "$@" > stdout 2> stderr
status=$?

failed=0
fail() { echo "FAIL: $*"; failed=1; }
[ "$status" = "$expected_status" ] || fail "status $status, expected $expected_status"

set -- "${checks[@]}"
while [ $# -gt 0 ]; do
  case $1 in
    --stdout-empty) [ ! -s stdout ] || fail "standard output is not empty"; shift ;;
    --stdout-has) grep -qF -- "$2" stdout || fail "standard output lacks '$2'"; shift 2 ;;
    --stderr-has) grep -qF -- "$2" stderr || fail "standard error lacks '$2'"; shift 2 ;;
    --stderr-lines)
      count=$(grep -cE -- "$2" stderr)
      [ "$count" = "$3" ] || fail "$count lines of standard error match '$2', expected $3"
      shift 3 ;;
    --stdout-lines)
      count=$(grep -cE -- "$2" stdout)
      [ "$count" = "$3" ] || fail "$count lines match '$2', expected $3"
      shift 3 ;;
    --stdout-starts-with)
      size=$(wc -c < "$2")
      cmp -s -n "$size" stdout "$2" || fail "standard output does not start with $2"
      shift 2 ;;
    *) fail "unknown check $1"; shift ;;
  esac
done

if [ $failed != 0 ]; then
  echo "--- standard output (start)"; head -n 5 stdout
  echo "--- standard error"; cat stderr
fi
exit $failed
