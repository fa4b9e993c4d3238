# SPDX-License-Identifier: GPL-3.0-or-later
test_that("a base-values file is what the runner saves, and reads back", {
  folder <- tempfile()
  dir.create(folder)
  ours <- file.path(folder, "ours.BAS")
  p <- bg_params(n = 3, df = 0.1)
  write_bas(p, ours)
  runner <- file.path(folder, "runner.BAS")
  system2(program("QUILLMERE_RUN"), c("--set", "n=3", "--set", "df=0.1", "--save", runner), stdout = FALSE)
  expect_identical(readBin(ours, "raw", 1000), readBin(runner, "raw", 1000))
  read <- read_quillmere(ours)
  expect_identical(read$texts[1:11], p$texts[1:11])
  expect_error(write_bas(p, ours), "exists already")
  expect_error(write_bas(p, file.path(folder, "run.ECO")), "ends in .BAS")
})

test_that("a study's file reads back as the study's tables", {
  file <- tempfile(fileext = ".tsv")
  system2(program("QUILLMERE_STUDY"), c("groups", "50", "--out", file))
  tables <- read_quillmere(file)
  expect_named(tables, "groups")
  expect_s3_class(tables, "bg_groups")
  expect_same_cells(tables$groups, read.delim(file, comment.char = "#"))
})

test_that("a results table reads back as its run", {
  golden <- Sys.getenv("QUILLMERE_GOLDEN")
  skip_if(golden == "")
  r <- read_quillmere(file.path(golden, "hand_defaults_TAB", "hand_defaults.TAB"))
  expect_s3_class(r, "bg_run")
  expect_identical(names(r)[1:2], c("t", "F"))
})

test_that("plots draw without error", {
  grDevices::pdf(NULL)
  on.exit(grDevices::dev.off())
  expect_invisible(plot(bg_run(bg_params())))
  expect_invisible(plot(bg_replicates(do.call(bg_params, stochastic), 20)))
  skip_if_not_installed("ggplot2")
  expect_s3_class(ggplot2::autoplot(bg_run(bg_params())), "ggplot")
  expect_s3_class(ggplot2::autoplot(bg_replicates(do.call(bg_params, stochastic), 20)), "ggplot")
})

test_that("records are the program's estimates and type a parameter set", {
  examples <- Sys.getenv("QUILLMERE_EXAMPLES")
  skip_if(examples == "")
  files <- file.path(examples, c("breeders.csv", "offspring.csv"))
  ours <- bg_records(files[1], files[2], resamples = 50, seed = 7)
  expect_same_cells(ours$estimates, program_table("QUILLMERE_RECORDS", c("estimate", files, "--bootstrap", "50",
                                                                         "--seed", "7")))
  expect_identical(utils::tail(attr(summary(bg_run(ours$params)), "report"), 1), "Final Nea = 75.522")
  expect_error(bg_records(tempfile(), files[2]), "breeders|File not found")
})
