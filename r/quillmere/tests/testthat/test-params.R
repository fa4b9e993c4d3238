# SPDX-License-Identifier: GPL-3.0-or-later
test_that("a new window's parameter set shows its phi values", {
  p <- bg_params()
  expect_identical(p$phi, c("phi(m) = 0.435", "phi(f) = 0.400", "phi(w) = 0.975"))
  expect_output(print(p), "Run enabled")
  expect_identical(as.list(bg_params(n = 3, stochastic = TRUE))[c("Females", "StochasticCheckBox")],
                   list(Females = "3.000", StochasticCheckBox = TRUE))
})

test_that("a refused value gives the form's message", {
  cases <- list(
    list(list(s = 200), "GroupSize: Not a Valid Number.  Must be >= 1.000 and <= 100.000"),
    list(list(vb = "abc"), "FemaleMatesVariance: 'abc' is not a valid floating point value."),
    list(list(Weight = 3), "no edit or box is named 'Weight'"),
    list(list(stochastic = 1), "'stochastic' is a box: give it TRUE or FALSE"),
    list(list(n = c(2, 3)), "'n' takes one value, not 2"),
    list(list(n = NA), "'n' takes a number, a text or, for a box, TRUE or FALSE")
  )
  for (case in cases)
    expect_error(do.call(bg_params, case[[1]]), case[[2]], fixed = TRUE)
})

test_that("a set that Run refuses says why, and so does every study of it", {
  p <- bg_params(n = 1.2)
  expect_false(p$run_enabled)
  why <- "Run button disabled: phi(m) = 7.931, phi(f) = 1.229, phi(w) = 0.975"
  expect_error(bg_run(p), why, fixed = TRUE)
  expect_error(bg_replicates(p, 10), why, fixed = TRUE)
  expect_error(bg_groups(bg_params(), 500, summary = "Ne"), "summary must be NeI, Net or Nea", fixed = TRUE)
  expect_error(bg_run(bg_params(), runs = "a"), "runs must be one whole number", fixed = TRUE)
  expect_error(bg_replicates(bg_params(), 0), "replicates must be a whole number from 1 to 1000000, not 0",
               fixed = TRUE)
})
