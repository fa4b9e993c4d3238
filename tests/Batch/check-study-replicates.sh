#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Replicate i of quillmere-study is the i-th run of quillmere-run --runs N:
# the same summaries to the last bit; by default with cyclic and stochastic
# change, else of the document (FILE and options) given. The command a study
# file records repeats the study byte for byte, or is refused where the form
# holds an edit left empty by its load.
# Usage: check-study-replicates.sh QUILLMERE_STUDY QUILLMERE_RUN WORK_FOLDER [DOCUMENT...]
set -u
study=$1 runner=$2 work=$3
shift 3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

form=(--check StochasticCheckBox --set StochasticVariance=10 --check StochasticNCheck --check CyclesCheckBox
      --check CycleMCheck --set CycleScale=0.2 --set GenerationTime=40)
[ $# -gt 0 ] && form=("$@")
"$runner" --runs 5 --precise "${form[@]}" > runs.txt || { echo "FAIL: quillmere-run"; exit 1; }
"$study" replicates 5 "${form[@]}" --threads 3 --per-replicate replicates.tsv > table.tsv \
  || { echo "FAIL: quillmere-study"; exit 1; }

# Both as the doubles they stand for, NeI Net Nea of each run on a line: the
# summary the captions show, the last row's sizes at equilibrium, else the
# harmonic means.
awk -F'\t' '/^[0-9]/ { last = sprintf("%.17g %.17g %.17g ", $18, $19, $20) } /^Converged/ { converged = $2 }
  /^HarmNe/ { harmonic = harmonic sprintf("%.17g ", $2) }
  /^HarmNea/ { print (converged == 1 ? last : harmonic); harmonic = "" }' runs.txt > expected
awk -F'\t' '!/^#/ && NR > 1 && $1 != "replicate" { printf "%.17g %.17g %.17g \n", $6, $7, $8 }' replicates.tsv > found
[ "$(wc -l < expected)" = 5 ] || { echo "FAIL: quillmere-run gave $(wc -l < expected) runs"; exit 1; }
diff expected found || { echo "FAIL: the replicates are not the runs in a row"; exit 1; }

command=$(sed -n 's/^# command: quillmere-study //p' table.tsv)
if grep -qE '^# [A-Za-z0-9]+: $' table.tsv; then
  # A value the load refused leaves its edit empty, which no --set can type:
  # the command is then refused, never taken for another study.
  eval "\"\$study\" $command" > repeated.tsv 2> refused.txt
  [ $? = 2 ] || { echo "FAIL: the recorded command of an empty edit was not refused: $command"; exit 1; }
  exit 0
fi
eval "\"\$study\" $command" > repeated.tsv || { echo "FAIL: the recorded command: $command"; exit 1; }
cmp table.tsv repeated.tsv || { echo "FAIL: the recorded command computes another study: $command"; exit 1; }
