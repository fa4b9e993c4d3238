#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries quillmere-records from outside with what a careless or hostile
# caller may hand it: outputs that cannot all be written, file names and
# cells that would break a message, tables saved on another system.
# Usage: hostile-records-input.sh QUILLMERE_RECORDS EXAMPLE_FOLDER WORK_FOLDER CASE
set -u
program=$1 example=$2 work=$3 case=$4

. "$(dirname "$0")/../Batch/caller-checks.sh"

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
cp "$example/breeders.csv" "$example/offspring.csv" . || exit 1
case $case in
  outputs-all-or-nothing)
    # An output that cannot be written keeps every old output as it was,
    # and nothing reaches standard output.
    for name in est.tsv res.tsv field.BAS; do echo old > "$name"; done
    run 1 estimate breeders.csv offspring.csv --bootstrap 3 --out est.tsv --resamples /dev/full
    err_has "'/dev/full': Disk full"; one_line_err
    run 1 estimate breeders.csv offspring.csv --bootstrap 3 --resamples /dev/full
    err_has "'/dev/full': Disk full"; one_line_err; out_empty
    run 1 estimate breeders.csv offspring.csv --bootstrap 3 --out est.tsv --resamples res.tsv --save missing/f.BAS
    err_has "'missing/f.BAS': File not found"; one_line_err
    timeout -k 5 60 "$program" estimate breeders.csv offspring.csv --bootstrap 3 --resamples res.tsv \
        --save field.BAS > /dev/full 2> err
    [ $? = 1 ] || fail "status $? with the table into a full disk"
    err_has "standard output: Disk full"
    for name in est.tsv res.tsv field.BAS; do
      [ "$(cat "$name")" = old ] || fail "$name was replaced by an estimate that failed"
    done
    [ -z "$(ls -A | grep -v -e '\.tsv$' -e '\.csv$' -e '^field.BAS$' -e '^out$' -e '^err$')" ] ||
      fail "left behind: $(ls -A)"
    # Written, they all appear.
    run 0 estimate breeders.csv offspring.csv --bootstrap 3 --out est.tsv --resamples res.tsv --save field.BAS
    for name in est.tsv res.tsv field.BAS; do
      [ -s "$name" ] && [ "$(cat "$name")" != old ] || fail "$name was not written"
    done
    # A document the form refuses is not saved, and the table still is.
    printf 'season,group,id,sex\n1,G,F,F\n' > no-male.csv
    printf 'season,mother\n1,F\n' > one.csv
    cp field.BAS kept.BAS
    run 2 estimate no-male.csv one.csv --bootstrap 0 --out est.tsv --save field.BAS
    grep -q '^s	all	' est.tsv || fail "the table of a refused document was not written"
    cmp -s field.BAS kept.BAS || fail "the earlier document was lost" ;;
  messages)
    # A file's name and its cells reach the terminal escaped, one line each.
    name=$'\e[31mred.csv'
    printf 'season,group\n' > "$name"
    run 1 estimate "$name" offspring.csv
    err_has "\\x1b[31mred.csv"
    ! grep -q $'\e' err || fail "an escape sequence reached the terminal"
    one_line_err ;;
  *)
    fail "no case $case" ;;
esac

end_case
