# SPDX-License-Identifier: GPL-3.0-or-later

#' Run a parameter set
#'
#' Presses Run `runs` times in the window the parameter set opens, as
#' `quillmere-run --runs` does: a stochastic run goes on with the random
#' sequence where the one before left it.
#'
#' @param params a parameter set from [bg_params()] or [read_quillmere()].
#' @param runs how many runs in a row.
#' @param object,x a run.
#' @param ... not used.
#' @return A data frame with the columns of `quillmere-run --tsv` (`t`, `F`,
#'   `Theta`, `Alpha`, `Fis`, `Fit`, `Fst`, `NeI`, `Net`, `Nea`), one row per
#'   generation, and with several runs a first column `run`. Its attributes
#'   hold the summary of each run: `NeI`, `Net`, `Nea` (the final values at
#'   equilibrium, else the harmonic means), `converged`, `generations`,
#'   `message` (why a run stopped early), and `summary`, all of them as a
#'   data frame, which `summary()` returns. A run that stopped early is kept
#'   with a warning; a failed run is an error.
#' @seealso [plot.bg_run()]
#' @examples
#' r <- bg_run(bg_params(n = 3))
#' summary(r)
#' tail(r[, c("t", "F", "NeI", "Nea")], 2)
#' three <- bg_run(bg_params(stochastic = TRUE, StochasticVariance = 10,
#'                           stochastic_n = TRUE, GenerationTime = 20), runs = 3)
#' attr(three, "NeI")
#' @export
bg_run <- function(params, runs = 1) {
  check_params(params)
  run_object(native(qm_run, params$file, params$values, whole(runs, "runs")))
}

run_object <- function(result) {
  warn_each(result$warnings)
  frame <- result$generations
  summary <- result$summary
  attr(frame, "notes") <- NULL
  attr(summary, "notes") <- NULL
  attr(summary, "report") <- result$report
  for (name in c("NeI", "Net", "Nea", "converged", "generations", "message"))
    attr(frame, name) <- summary[[name]]
  attr(frame, "summary") <- summary
  class(frame) <- c("bg_run", "data.frame")
  frame
}

#' @rdname bg_run
#' @export
summary.bg_run <- function(object, ...) {
  structure(attr(object, "summary"), class = c("summary.bg_run", "data.frame"))
}

#' @rdname bg_run
#' @export
print.summary.bg_run <- function(x, ...) {
  cat(attr(x, "report"), sep = "\n")
  frame <- x
  class(frame) <- "data.frame"
  attr(frame, "report") <- NULL
  print(frame[, c("run", "converged", "generations", "status")], row.names = FALSE)
  invisible(x)
}
