#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares what quillmere-run gives for one golden case folder with what the
# folder expects: the report, the precise table and the saved files.
# Usage: check-golden-case.sh QUILLMERE_RUN CASE_FOLDER WORK_FOLDER
set -u
runner=$1 case_folder=$2 work=$3

input=
for f in "$case_folder"/*; do
  case $(basename "$f") in
    precise.* | report.* | saved.*) ;;
    *) input=$f ;;
  esac
done
[ -n "$input" ] || { echo "no parameter file in $case_folder"; exit 1; }

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Warnings and the form's range and conversion messages are not compared.
first_error_line() {
  sed 's/^quillmere-run: //' "$1" |
    grep -v -e '^warning' -e 'Not a Valid Number\.' -e "is not a valid floating point value\.$" |
    head -n 1
}

for mode in precise report; do
  options=()
  [ "$mode" = precise ] && options=(--precise)
  "$runner" "${options[@]}" "$input" > "$mode.out" 2> "$mode.err"
  status=$?
  expected_status=$(cat "$case_folder/$mode.status")
  [ "$status" = "$expected_status" ] || fail "$mode: status $status, expected $expected_status"
  cmp -s "$mode.out" "$case_folder/$mode.out" || { fail "$mode: standard output differs"; diff "$mode.out" "$case_folder/$mode.out" | head -n 10; }
  if [ "$expected_status" != 2 ]; then
    expected_error=$(head -n 1 "$case_folder/$mode.err" 2>/dev/null)
    actual_error=$(first_error_line "$mode.err")
    [ "$actual_error" = "$expected_error" ] || fail "$mode: standard error '$actual_error', expected '$expected_error'"
  fi
done

for extension in ECO BAS TAB; do
  saved=saved.$extension
  "$runner" "$input" --save "$saved" > /dev/null 2>&1
  if [ -f "$case_folder/$saved" ]; then
    cmp -s "$saved" "$case_folder/$saved" || { fail "$saved differs"; diff "$saved" "$case_folder/$saved" | head -n 10; }
  elif [ -e "$saved" ]; then
    fail "$saved was written, but nothing may be"
  fi
done

exit $failed
