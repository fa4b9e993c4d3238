#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds Quillmere and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs"

# The R package as R CMD build makes it, checked as its users' tools check
# packages; its tests ran with the build's.
bash r/check-package.sh build

# Everything again under AddressSanitizer and UndefinedBehaviorSanitizer:
# every test must pass without a report.
cmake --preset asan
cmake --build build-asan --parallel "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

# A short, fixed run of every fuzz target from its seed corpus.
cmake --preset fuzz
cmake --build build-fuzz --target fuzz --parallel "$jobs"
ctest --test-dir build-fuzz --label-regex fuzz --output-on-failure --parallel "$jobs"
