#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws a large synthetic population from a known parameter set with the
example's generator, estimates it back with quillmere-records, and checks
that every estimate over all seasons lies within three standard errors of
the parameter it estimates.
Usage: check-synthetic.py QUILLMERE_RECORDS GENERATOR WORK_FOLDER GENERATOR_ARGUMENT..."""

import csv
import os
import shutil
import subprocess
import sys

program, generator, work, arguments = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
subprocess.run([sys.executable, generator, "--out", work, *arguments], check=True)
expected_text = subprocess.run([sys.executable, generator, "--expected", *arguments],
                               check=True, capture_output=True, text=True).stdout
expected = {row["parameter"]: float(row["value"]) for row in csv.DictReader(expected_text.splitlines(), delimiter="\t")}

estimates = subprocess.run([program, "estimate", os.path.join(work, "breeders.csv"), os.path.join(work, "offspring.csv"),
                            "--bootstrap", "400", "--seed", "5"], check=True, capture_output=True, text=True).stdout
rows = csv.DictReader((line for line in estimates.splitlines() if not line.startswith("#")), delimiter="\t")
failed = False
checked = 0
for row in rows:
    if row["season"] != "all":
        continue
    name, estimate, se = row["parameter"], float(row["estimate"]), float(row["se"])
    deviation = abs(estimate - expected[name])
    within = deviation <= 3 * se if se > 0 else deviation < 1e-9
    print(f"{name}: estimate {estimate:.5g}, expected {expected[name]:.5g}, se {se:.3g}, "
          f"{deviation / se if se else 0:.2f} se away")
    failed |= not within
    checked += 1
if checked != len(expected):
    print(f"FAIL: {checked} estimates over all seasons, expected {len(expected)}")
    failed = True
sys.exit(1 if failed else 0)
