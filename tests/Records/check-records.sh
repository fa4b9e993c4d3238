#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Estimates the shipped example with every output, then checks the outputs
# against each other and against the other programs.
# Usage: check-records.sh QUILLMERE_RECORDS QUILLMERE_RUN QUILLMERE_STUDY EXAMPLE_FOLDER WORK_FOLDER
set -u
records=$1 runner=$2 study=$3 example=$4 work=$5
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$records" estimate "$example/breeders.csv" "$example/offspring.csv" --bootstrap 50 --seed 9 \
    --out estimates.tsv --save field.BAS --resamples resamples.tsv > stdout 2> stderr
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat stderr)"
[ ! -s stdout ] || fail "--out printed to standard output too"

# The same command prints the same table.
"$records" estimate "$example/breeders.csv" "$example/offspring.csv" --bootstrap 50 --seed 9 > again.tsv
cmp -s estimates.tsv again.tsv || fail "the table differs from one run to the next"

for file in breeders offspring; do
  sum=$(sha256sum < "$example/$file.csv" | cut -d' ' -f1)
  grep -q "^# $file: .* sha256 $sum\$" estimates.tsv || fail "the $file line lacks its SHA-256 $sum"
done

# Eleven parameters, each in three seasons and in all.
rows=$(grep -vc '^#' estimates.tsv)
[ "$rows" = 45 ] || fail "$rows lines in the table, expected a header and 44 rows"
header=$(grep -v '^#' estimates.tsv | head -1)
[ "$header" = "$(printf 'parameter\tseason\testimate\tse\tn_obs\ttyped\tnote')" ] || fail "header '$header'"

# Fifty resamples of eleven parameters.
rows=$(grep -vc '^#' resamples.tsv)
[ "$rows" = 551 ] || fail "$rows lines of resamples, expected a header and 550 rows"

# The document holds what the table says was typed, and runs.
typed_n=$(awk -F'\t' '$1 == "n" && $2 == "all" { print $6 }' estimates.tsv)
saved_n=$(sed -n 3p field.BAS | tr -d '\r')
[ "$typed_n" = "$saved_n" ] || fail "the document holds n = '$saved_n', the table typed '$typed_n'"
"$runner" field.BAS > run.out 2> run.err || fail "quillmere-run refuses the saved document: $(cat run.err)"
[ ! -s run.err ] || fail "quillmere-run warns about the saved document: $(cat run.err)"
grep -q '^Final NeI = ' run.out || fail "quillmere-run printed no summary"

# The resamples are parameter sets that the uncertainty study runs, one per draw.
"$study" uncertainty --records-resamples resamples.tsv --draws 50 --out uncertainty.tsv 2> study.err \
    || fail "quillmere-study refuses the resamples: $(cat study.err)"
rows=$(grep -v '^#' uncertainty.tsv | awk -F'\t' 'NR > 1 && $NF != "" { n++ } END { print n + 0 }')
[ "$rows" = 50 ] || fail "$rows draws of the uncertainty study, expected 50"

exit $failed
