#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a synthetic breeders table and offspring table, drawn from a known
parameter set, for trying quillmere-records and for testing it.

In each season every group gets floor(n) females, one more with probability
frac(n), and males alike from m. Each female and each male of a group mate
with probability r, independently of the other pairs; a mating has 1 + X
offspring, X Poisson with mean p - 1 when vp = p - 1, binomial when vp is
smaller, negative binomial when it is larger. Each breeder was born in
another group with probability dm (males) or df (females), and its natal
group is written with probability natal-known; each offspring's father is
left blank with probability unknown-fathers.

--expected prints the parameter set the draws come from, as the estimators
define it, instead of writing the files.
"""

import argparse
import math
import os
import random


def poisson(rng, mean):
    if mean <= 0:
        return 0
    limit, count, product = math.exp(-mean), 0, rng.random()
    while product > limit:
        count += 1
        product *= rng.random()
    return count


class Offspring:
    """1 + X offspring per mating, X with mean p - 1 and variance as near vp as a count allows."""

    def __init__(self, p, vp):
        self.mean = p - 1
        self.kind = "poisson"
        self.variance = self.mean
        if vp < self.mean - 1e-12:
            self.kind = "binomial"
            self.trials = max(1, round(self.mean * self.mean / (self.mean - vp)))
            self.chance = self.mean / self.trials
            self.variance = self.trials * self.chance * (1 - self.chance)
        elif vp > self.mean + 1e-12:
            self.kind = "negative binomial"
            self.shape = self.mean * self.mean / (vp - self.mean)
            self.variance = vp

    def draw(self, rng):
        if self.kind == "binomial":
            return 1 + sum(rng.random() < self.chance for _ in range(self.trials))
        if self.kind == "negative binomial":
            return 1 + poisson(rng, self.mean * rng.gammavariate(self.shape, 1 / self.shape))
        return 1 + poisson(rng, self.mean)


def count(rng, mean):
    whole = math.floor(mean)
    return whole + (rng.random() < mean - whole)


def expected(args, offspring):
    """The parameters as the estimators define them, for these draws."""
    def spread(mean):
        fraction = mean - math.floor(mean)
        return fraction * (1 - fraction)

    p, vp, r = 1 + offspring.mean, offspring.variance, args.r
    mates_of_female = args.m * r
    mates_of_female_variance = args.m * r * (1 - r) + spread(args.m) * r * r
    return {
        "s": args.groups, "n": args.n, "m": args.m,
        "k": mates_of_female * p,
        "vk": mates_of_female * vp + mates_of_female_variance * p * p,
        "p": p, "vp": vp,
        "b": args.n * r, "vb": args.n * r * (1 - r) + spread(args.n) * r * r,
        "dm": args.dm, "df": args.df,
    }


def natal_group(rng, group, groups, dispersal):
    if rng.random() >= dispersal:
        return group
    others = [g for g in groups if g != group]
    return rng.choice(others) if others else "elsewhere"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--seasons", type=int, default=3)
    parser.add_argument("--first-season", type=int, default=2021)
    parser.add_argument("--groups", type=int, default=20)
    parser.add_argument("--n", type=float, default=2.6)
    parser.add_argument("--m", type=float, default=1.4)
    parser.add_argument("--r", type=float, default=0.9, help="the chance that a female and a male of a group mate")
    parser.add_argument("--p", type=float, default=1.6)
    parser.add_argument("--vp", type=float, default=0.6)
    parser.add_argument("--dm", type=float, default=0.9)
    parser.add_argument("--df", type=float, default=0.1)
    parser.add_argument("--natal-known", type=float, default=0.7)
    parser.add_argument("--unknown-fathers", type=float, default=0.05)
    parser.add_argument("--out", default=os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--expected", action="store_true")
    args = parser.parse_args()

    offspring_count = Offspring(args.p, args.vp)
    if args.expected:
        print("parameter\tvalue")
        for name, value in expected(args, offspring_count).items():
            print(f"{name}\t{value!r}")
        return

    rng = random.Random(args.seed)
    command = "examples/records/make-example.py " + " ".join(
        f"--{name.replace('_', '-')} {value}" for name, value in vars(args).items()
        if name not in ("out", "expected"))
    header = f"# Synthetic records, not field data: made by {command}\n"
    breeders = [header, "season,group,id,sex,natal_group\n"]
    offspring = [header, "season,id,mother,father\n"]
    for season in range(args.first_season, args.first_season + args.seasons):
        groups = [f"G{g:02d}" for g in range(1, args.groups + 1)]
        born = 0
        for group in groups:
            females = [f"{group}F{i}" for i in range(1, count(rng, args.n) + 1)]
            males = [f"{group}M{i}" for i in range(1, count(rng, args.m) + 1)]
            for sex, ids, dispersal in (("F", females, args.df), ("M", males, args.dm)):
                for animal in ids:
                    natal = natal_group(rng, group, groups, dispersal)
                    known = rng.random() < args.natal_known
                    breeders.append(f"{season},{group},{animal},{sex},{natal if known else ''}\n")
            for mother in females:
                for father in males:
                    if rng.random() >= args.r:
                        continue
                    for _ in range(offspring_count.draw(rng)):
                        born += 1
                        known = rng.random() >= args.unknown_fathers
                        offspring.append(f"{season},O{season}-{born},{mother},{father if known else ''}\n")
    os.makedirs(args.out, exist_ok=True)
    for name, lines in (("breeders.csv", breeders), ("offspring.csv", offspring)):
        with open(os.path.join(args.out, name), "w", newline="\n") as file:
            file.writelines(lines)


if __name__ == "__main__":
    main()
