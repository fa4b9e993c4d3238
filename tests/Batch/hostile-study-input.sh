#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries quillmere-study from outside with outputs a careless caller may
# give it: a file it reads, spelled another way; one file named twice; a
# table that cannot be written beside others that can. One case a call.
# Usage: hostile-study-input.sh QUILLMERE_STUDY QUILLMERE_RUN WORK_FOLDER CASE
set -u
program=$1 runner=$2 work=$3 case=$4

. "$(dirname "$0")/caller-checks.sh"

rm -rf "$work" && mkdir -p "$work/dir" && cd "$work/dir" || exit 1
case $case in
  outputs-over-inputs)
    # However an output is spelled, it is refused when it is a file the
    # study reads or another output, and nothing is written.
    "$runner" --save base.BAS > /dev/null || fail "no base document"
    ln -s base.BAS link.BAS
    ln base.BAS hard.BAS
    cp base.BAS kept
    for out in ./base.BAS "$PWD/base.BAS" ../dir/base.BAS link.BAS hard.BAS; do
      run 2 replicates 3 base.BAS --out "$out"
      err_has "--out would write over 'base.BAS', which the study reads"
      cmp -s base.BAS kept || fail "--out $out wrote over the base document"
    done
    printf '#\n' > p1.tsv
    run 2 merge p1.tsv --out ./p1.tsv
    err_has "--out would write over 'p1.tsv', which the study reads"
    [ "$(cat p1.tsv)" = "#" ] || fail "merge wrote over its shard"
    for pair in "x.tsv ./x.tsv" "x.tsv ../dir/x.tsv" "link.tsv target.tsv"; do
      # shellcheck disable=SC2086
      set -- $pair
      [ "$1" = link.tsv ] && ln -s target.tsv link.tsv
      run 2 replicates 3 --per-replicate "$1" --out "$2"
      err_has "--out and --per-replicate name the same file"
      [ ! -e x.tsv ] && [ ! -e target.tsv ] || fail "a table was written: $pair"
    done
    # Distinct files are written as asked.
    run 0 replicates 3 base.BAS --per-replicate runs.tsv --out base.tsv
    [ -s runs.tsv ] && [ -s base.tsv ] || fail "distinct outputs were not written" ;;
  outputs-all-or-nothing)
    # A table that cannot be written keeps every old table as it was.
    for name in runs.tsv sum.tsv c.tsv; do echo old > "$name"; done
    run 1 replicates 5 --per-replicate runs.tsv --summary-out sum.tsv --out /dev/full
    err_has "'/dev/full': Disk full"
    timeout 60 "$program" replicates 5 --per-replicate runs.tsv --summary-out sum.tsv > /dev/full 2> err
    [ $? = 1 ] || fail "status $? with the main table into a full disk"
    err_has "standard output: Disk full"
    timeout 60 "$program" groups 50 --curve c.tsv > /dev/full 2> err
    [ $? = 1 ] || fail "status $? with the groups table into a full disk"
    for name in runs.tsv sum.tsv c.tsv; do
      [ "$(cat "$name")" = old ] || fail "$name was replaced by a study that failed"
    done
    [ -z "$(ls -A | grep -v -e '^runs.tsv$' -e '^sum.tsv$' -e '^c.tsv$' -e '^out$' -e '^err$')" ] ||
      fail "left behind: $(ls -A)"
    # Written, they all appear.
    run 0 replicates 5 --per-replicate runs.tsv --summary-out sum.tsv --out r.tsv
    [ "$(cat runs.tsv)" != old ] && [ "$(cat sum.tsv)" != old ] && [ -s r.tsv ] || fail "the tables were not written" ;;
  laws-at-the-edge-of-doubles)
    # Laws whose figures pass every check but lose their arithmetic beyond
    # the doubles' range still give a value for every draw, in time.
    drawn() { grep -v '^#' out | awk -F'\t' -v name="$1" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == name) c = i; next } { print $c }' | sort -u | tr '\n' ' '; }
    run 0 uncertainty --vary 'dm=beta(0.3,1e-170)' --draws 3
    [ "$(drawn dm)" = "0.300 " ] || fail "an SD below the doubles' range drew dm = $(drawn dm)"
    run 0 uncertainty --vary 'dm=beta(0.5,0.4999999)' --draws 40
    [ "$(drawn dm)" = "0.000 1.000 " ] || fail "an SD at the largest drew dm = $(drawn dm)"
    ! grep -q 'runtime error' err || fail "$(head -c 300 err)"
    run 2 uncertainty --vary 'n=lognormal(1e-300,1e300)'
    err_has "n: a lognormal law's SD cannot lie this far above its MEAN"; one_line_err; out_empty ;;
  law-messages)
    # A name that is no base value reaches the terminal escaped, on one line.
    run 2 uncertainty --vary $'\e[2J\nx=normal(1,1)'
    err_has "--vary: '\x1b[2J\nx' is not one of the eleven base values"
    ! grep -q $'\e' err || fail "an escape sequence reached the terminal"
    one_line_err; out_empty ;;
  *)
    fail "no case $case" ;;
esac

end_case
