#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the R package PACKAGE_DIR into LIBRARY, linked with the core
# libraries of the build tree BUILD_DIR. R builds in the folder it is given,
# so it builds in a copy, and the checkout stays clean.
set -euo pipefail
package=$1 build=$2 library=$3
scratch=$(mktemp -d "$build/r-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp -r "$package" "$scratch/quillmere"
mkdir -p "$library"
QUILLMERE_BUILD_DIR="$build" R CMD INSTALL --no-multiarch --library="$library" "$scratch/quillmere"
