# SPDX-License-Identifier: GPL-3.0-or-later
library(testthat)
library(quillmere)

test_check("quillmere")
