# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line programs the package is compared with, as the build
# names them; without them those comparisons are skipped.
program <- function(variable) {
  path <- Sys.getenv(variable)
  skip_if(path == "", paste(variable, "names no program"))
  path
}

program_table <- function(variable, arguments) {
  out <- system2(program(variable), arguments, stdout = TRUE)
  read.delim(text = out, comment.char = "#")
}

# Cell for cell: the same columns, the same values to the last bit, an
# empty text read as R reads it from a file.
expect_same_cells <- function(ours, theirs) {
  ours <- as.data.frame(ours)
  attributes(ours) <- attributes(ours)[c("names", "row.names", "class")]
  expect_identical(names(ours), names(theirs))
  for (name in names(theirs)) {
    a <- ours[[name]]
    b <- theirs[[name]]
    if (is.logical(b) && all(is.na(b))) a[a == ""] <- NA
    if (is.numeric(b)) expect_identical(as.double(a), as.double(b), label = name)
    else expect_identical(as.character(a), as.character(b), label = name)
  }
}

stochastic <- list(stochastic = TRUE, StochasticVariance = 10, stochastic_n = TRUE, GenerationTime = 20)
stochastic_options <- c("--check", "StochasticCheckBox", "--set", "StochasticVariance=10",
                        "--check", "StochasticNCheck", "--set", "GenerationTime=20")
