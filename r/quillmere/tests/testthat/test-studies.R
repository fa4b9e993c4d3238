# SPDX-License-Identifier: GPL-3.0-or-later
test_that("replicates are the study's tables cell for cell", {
  ours <- bg_replicates(do.call(bg_params, stochastic), 50, threads = 2)
  folder <- tempfile()
  dir.create(folder)
  files <- file.path(folder, c("main.tsv", "runs.tsv", "summary.tsv"))
  system2(program("QUILLMERE_STUDY"), c("replicates", "50", stochastic_options, "--out", files[1],
                                         "--per-replicate", files[2], "--summary-out", files[3]))
  for (i in 1:3)
    expect_same_cells(ours[[c("replicates", "per_replicate", "summary")[i]]],
                      read.delim(files[i], comment.char = "#"))
  expect_s3_class(ours, "bg_replicates")
})

test_that("each study is its table", {
  p <- bg_params()
  sweep <- bg_sweep(p, s = c(10, 20, 30), df = "0.01:0.05:0.02")
  expect_s3_class(sweep, "bg_sweep")
  expect_same_cells(sweep$sweep,
                    program_table("QUILLMERE_STUDY", c("sweep", "s=10,20,30", "df=0.01:0.05:0.02")))
  expect_same_cells(bg_sensitivity(p, step = 0.1)$sensitivity,
                    program_table("QUILLMERE_STUDY", c("sensitivity", "--step", "0.1")))
  expect_same_cells(bg_groups(p, 50, summary = "Nea")$groups,
                    program_table("QUILLMERE_STUDY", c("groups", "50", "--summary", "Nea")))
  expect_same_cells(bg_uncertainty(p, s = "normal(20.83,3)", draws = 40, seed = 7)$uncertainty,
                    program_table("QUILLMERE_STUDY", c("uncertainty", "--vary", "'s=normal(20.83,3)'",
                                                       "--draws", "40", "--seed", "7")))
})

test_that("an interrupt stops a long study", {
  skip_on_os("windows")
  p <- bg_params(stochastic = TRUE, StochasticVariance = 10, stochastic_n = TRUE)
  # Ctrl+C, half a second into a study of half a minute.
  system2("sh", c("-c", shQuote(sprintf("sleep 0.5; kill -INT %d", Sys.getpid()))), wait = FALSE)
  outcome <- tryCatch(bg_replicates(p, 200000, threads = 2), interrupt = function(e) "interrupted")
  expect_identical(outcome, "interrupted")
})
