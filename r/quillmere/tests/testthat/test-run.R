# SPDX-License-Identifier: GPL-3.0-or-later
test_that("a run is the runner's table to the last bit", {
  sets <- list(
    list(values = list(), options = character(), runs = 1),
    list(values = list(n = 3, df = 0.1), options = c("--set", "n=3", "--set", "df=0.1"), runs = 1),
    list(values = stochastic, options = stochastic_options, runs = 3)
  )
  for (set in sets) {
    ours <- bg_run(do.call(bg_params, set$values), runs = set$runs)
    theirs <- program_table("QUILLMERE_RUN", c("--tsv", "--runs", set$runs, set$options))
    if (set$runs > 1) ours$run <- NULL
    expect_same_cells(ours, theirs)
    expect_equal(nrow(summary(ours)), set$runs)
  }
})

test_that("the summary is what the runner reports", {
  r <- bg_run(bg_params(n = 3))
  report <- system2(program("QUILLMERE_RUN"), c("--set", "n=3"), stdout = TRUE)
  expect_identical(attr(summary(r), "report"), utils::tail(report, 3))
  expect_output(print(summary(r)), report[length(report) - 2], fixed = TRUE)
  expect_true(attr(r, "converged"))
  expect_identical(attr(r, "generations"), 15L)
})

test_that("a run that stopped early is kept with a warning", {
  golden <- Sys.getenv("QUILLMERE_GOLDEN")
  skip_if(golden == "")
  expect_warning(r <- bg_run(bg_params(file = file.path(golden, "hand_saturate_BAS", "hand_saturate.BAS"))),
                 "Run stopped after generation 213: Floating point division by zero")
  expect_identical(attr(r, "generations"), 213L)
  expect_identical(summary(r)$status, "stopped")
})
