#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries quillmere-run from outside with what a careless or hostile caller
# may hand it: endless input, output that cannot be written, names that
# look like options, text that would break a message. One case a call.
# Usage: hostile-input.sh QUILLMERE_RUN WORK_FOLDER CASE
set -u
program=$1 work=$2 case=$3

. "$(dirname "$0")/caller-checks.sh"

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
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
      timeout 60 "$program" $options > /dev/full 2> err
      status=$?
      [ "$status" = 1 ] || fail "status $status with output to /dev/full ($options)"
      err_is "quillmere-run: standard output: Disk full"
    done ;;
  output-closed)
    timeout 60 "$program" --precise >&- 2> err
    status=$?
    [ "$status" = 1 ] || fail "status $status with standard output closed"
    err_is "quillmere-run: standard output is closed"
    # No file the run opens may take the place of the closed output.
    timeout 60 "$program" --save run.BAS >&- 2> err
    [ -s run.BAS ] && ! grep -q Harmonic run.BAS || fail "the report went into the saved file" ;;
  save-into-devices)
    # A device or a pipe is written into, never replaced.
    timeout 60 "$program" --set n=3 --save /dev/stdout 2> err | cat > out
    status=${PIPESTATUS[0]}
    [ "$status" = 0 ] || fail "status $status saving into a pipe"
    [ "$(head -n 2 out | tr -d '\r')" = $'1\n20.830' ] || fail "the saved file did not go through the pipe"
    run 1 --save /dev/full
    err_is "quillmere-run: '/dev/full': Disk full"
    [ -c /dev/full ] || fail "/dev/full is no longer a device" ;;
  option-looking-names)
    # Joined with '=' or after --, a name that starts with - is a name.
    run 0 --save=--precise
    [ -s ./--precise ] || fail "--save=--precise wrote no file of that name"
    run 0 --precise -- --precise
    grep -q '^Converged' out || fail "-- --precise did not read the file of that name"
    run 2 --save --precise
    err_has "--save needs a FILE, not the option '--precise'"
    [ "$(ls | grep -c -- -precise)" = 1 ] || fail "--save --precise wrote a file" ;;
  messages)
    # Each message is one line that names what it is about, whatever was typed.
    run 2 --set $'df=1\n2'
    err_is "quillmere-run: FemaleDispersal: '1\\n2' is not a valid floating point value."
    run 2 "--$(printf 'x%.0s' $(seq 100000))"
    [ "$(head -n 1 err)" = "quillmere-run: unknown option '--$(printf 'x%.0s' $(seq 78))'..." ] ||
      fail "a 100000-character option is not cut: $(head -c 200 err)"
    run 1 $'no\nsuch.BAS'
    err_is "quillmere-run: 'no\\nsuch.BAS': File not found"
    run 2 --runs 2147483647
    err_has "--runs needs a whole number from 1 to 1000000, not '2147483647'" ;;
  long-digits)
    # Written out in full, a number reads as its exponent form does.
    zeros=$(printf '0%.0s' $(seq 5000))
    run 0 --precise --set "df=0.${zeros}1"
    mv out written
    run 0 --precise --set df=1e-5001
    cmp -s written out || fail "0.(5000 zeros)1 and 1e-5001 run differently"
    run 2 --set "s=1${zeros}"
    err_is "quillmere-run: GroupSize: Floating point overflow" ;;
  tsv-table)
    # Every value of the table is the precise table's, read back the same.
    for settings in "--set dm=0 --set df=0" "" "--runs 2"; do
      # shellcheck disable=SC2086
      run 0 --tsv $settings
      mv out tsv
      # shellcheck disable=SC2086
      run 0 --precise $settings
      ! grep -q $'\r' tsv || fail "a line ends in CR"
      awk -F'\t' -v settings="$settings" '
        function fail(what) { print "FAIL (" settings "): line " NR ": " what; failed = 1 }
        FNR == NR {
          if ($1 ~ /^[0-9]+$/) precise[++preciseRows] = $0
          next
        }
        /^#/ { if (!header) comments++; next }
        !header {
          header = 1
          if ($0 != "t\tF\tTheta\tAlpha\tFis\tFit\tFst\tNeI\tNet\tNea") fail("header " $0)
          next
        }
        $0 == "t\tF\tTheta\tAlpha\tFis\tFit\tFst\tNeI\tNet\tNea" { fail("a second header") }
        {
          if (NF != 10) fail(NF " fields")
          split(precise[++rows], p, "\t")
          if ($1 != p[1]) fail("t " $1 ", precise " p[1])
          for (i = 2; i <= 10; i++) {
            # The engine marks an infinite size with 1e30 as stored.
            if (($i == "Inf") != (i == 10 && p[i + 10] + 0 > 9e29)) fail("column " i ": " $i " for " p[i + 10])
            if ($i == "Inf") continue
            if ($i !~ /^-?[0-9]/ || $i + 0 != p[i + 10] + 0) fail("column " i ": " $i ", precise " p[i + 10])
          }
        }
        END {
          if (!header || comments < 20) fail("no header or too few settings lines before it")
          if (rows != preciseRows) fail(rows " rows, precise " preciseRows)
          exit failed
        }' out tsv || fail "the table differs from the precise one"
    done
    grep -qx "# HarmNea = Inf" tsv || ! grep -q "HarmNea.*e+29" out || fail "the infinite harmonic mean is a number"
    grep -qx "# run = 2" tsv || fail "the second run has no summary lines" ;;
  *)
    fail "no case $case" ;;
esac

end_case
