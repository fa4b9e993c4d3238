#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# R CMD check of the package as R CMD build makes it, linked with the core
# libraries of the build tree BUILD_DIR: fails on an error or a warning.
# The manual's PDF needs LaTeX, which the machine need not have.
set -euo pipefail
package=$(cd "$(dirname "$0")/quillmere" && pwd)
export QUILLMERE_BUILD_DIR=$(cd "$1" && pwd)
scratch=$(mktemp -d "$QUILLMERE_BUILD_DIR/r-check.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
R CMD build "$package"
R CMD check --no-manual quillmere_*.tar.gz
if grep -q "^Status:.*\(ERROR\|WARNING\)" quillmere.Rcheck/00check.log; then
  cat quillmere.Rcheck/00check.log
  exit 1
fi
