#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sweep run as four shards side by side through GNU parallel, then merged,
# is the file that one process writes, byte for byte; a shard left out is
# refused by the merge. Replicates are the same bytes on 1 and 7 threads;
# an uncertainty study is the same bytes on 1 and 7 threads and as shards.
# Usage: check-study-shards.sh QUILLMERE_STUDY WORK_FOLDER
set -u
study=$1 work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

failed=0
fail() { echo "FAIL: $*"; failed=1; }

sweep=(sweep s=5:40:5 df=0.01,0.05,0.1 --check StochasticCheckBox --set StochasticVariance=10
       --check StochasticNCheck --set GenerationTime=30 --replicates 3)
"$study" "${sweep[@]}" --threads 2 --out one.tsv || fail "the sweep in one process failed"
parallel --will-cite --halt now,fail=1 "$study" "${sweep[@]}" --threads 1 --shard {}/4 --out part{}.tsv ::: 1 2 3 4 \
  || fail "a shard failed"
"$study" merge part3.tsv part1.tsv part4.tsv part2.tsv --out merged.tsv || fail "the merge failed"
cmp one.tsv merged.tsv || fail "the merged shards differ from one process"

# Each shard holds its own points only, 24 points in all.
rows=$(cat part?.tsv | grep -cv '^#\|^s	')
[ "$rows" = 24 ] || fail "the shards hold $rows points, not 24"

"$study" merge part1.tsv part2.tsv part4.tsv --out partial.tsv 2> missing.err
status=$?
[ "$status" = 1 ] || fail "a merge with a shard missing gave status $status, not 1"
grep -q "point 3 of 24 is in none of the files" missing.err || fail "the missing point is not named: $(cat missing.err)"
[ ! -e partial.tsv ] || fail "a refused merge wrote a file"
replicates=(replicates 40 --check StochasticCheckBox --set StochasticVariance=10 --check StochasticNCheck
            --check CyclesCheckBox --check CycleMCheck --set CycleScale=0.2)
"$study" "${replicates[@]}" --threads 1 --per-replicate runs1.tsv > replicates1.tsv || fail "replicates on 1 thread"
"$study" "${replicates[@]}" --threads 7 --per-replicate runs7.tsv > replicates7.tsv || fail "replicates on 7 threads"
cmp replicates1.tsv replicates7.tsv || fail "replicates differ between 1 and 7 threads"
cmp runs1.tsv runs7.tsv || fail "per-replicate rows differ between 1 and 7 threads"

uncertainty=(uncertainty --vary 'n=normal(2.65,0.6)' --vary 'df=beta(0.05,0.03)' --draws 60 --seed 9 --replicates 2
             --check StochasticCheckBox --set StochasticVariance=10 --check StochasticNCheck --set GenerationTime=40)
"$study" "${uncertainty[@]}" --threads 1 --summary-out summary1.tsv > draws1.tsv || fail "uncertainty on 1 thread"
"$study" "${uncertainty[@]}" --threads 7 --summary-out summary7.tsv > draws7.tsv || fail "uncertainty on 7 threads"
cmp draws1.tsv draws7.tsv || fail "uncertainty draws differ between 1 and 7 threads"
cmp summary1.tsv summary7.tsv || fail "uncertainty summaries differ between 1 and 7 threads"
grep -q '^# refused draws: [1-9]' draws1.tsv || fail "no draw was refused: $(grep '^# refused' draws1.tsv)"
for k in 1 2 3; do
  "$study" "${uncertainty[@]}" --threads 2 --shard $k/3 --out draws-part$k.tsv || fail "uncertainty shard $k failed"
done
"$study" merge draws-part2.tsv draws-part3.tsv draws-part1.tsv --out draws-merged.tsv || fail "the uncertainty merge failed"
cmp draws1.tsv draws-merged.tsv || fail "the merged uncertainty shards differ from one process"
exit $failed
