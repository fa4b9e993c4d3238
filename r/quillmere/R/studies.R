# SPDX-License-Identifier: GPL-3.0-or-later

# Every study runs on `threads` worker threads (0: one per core) without a
# figure changing, and stops within a second of Ctrl+C or Esc, keeping
# nothing.
# A study's class is named for its kind, the name of its main table, which
# comes first.
study_object <- function(tables) {
  structure(tables, class = c(paste0("bg_", names(tables)[1]), "bg_study", "list"))
}

#' @export
print.bg_study <- function(x, ...) {
  for (name in names(x)) {
    cat("$", name, ": ", nrow(x[[name]]), " rows\n", sep = "")
    print(utils::head(as.data.frame(x[[name]]), 6))
  }
  invisible(x)
}

#' Replicates of a parameter set
#'
#' Replicate *i* is exactly the *i*-th press of Run in a freshly started
#' program, as `quillmere-study replicates` runs them.
#'
#' @param params a parameter set from [bg_params()].
#' @param n how many replicates, 1 to 1000000.
#' @param threads worker threads; 0 for one per core. The figures do not
#'   depend on it.
#' @return A list of data frames, the tables `quillmere-study replicates`
#'   writes: `replicates` (`t`, `series`, `reached` and the mean, sd,
#'   quantiles of each series over the replicates), `per_replicate` (with
#'   `--per-replicate`) and `summary` (with `--summary-out`). The study's `#`
#'   lines are each table's attribute `notes`. Ctrl+C or Esc stops the study
#'   within a second and keeps nothing.
#' @seealso [plot.bg_replicates()]
#' @examples
#' p <- bg_params(stochastic = TRUE, StochasticVariance = 10, stochastic_n = TRUE)
#' r <- bg_replicates(p, 100, threads = 2)
#' subset(r$replicates, t == 250 & series == "NeI")
#' r$summary
#' @export
bg_replicates <- function(params, n, threads = 0) {
  check_params(params)
  study_object(native(qm_replicates, params$file, params$values, whole(n, "n"), whole(threads, "threads")))
}

#' Sweep one or two edits
#'
#' Each point is the parameter set with the values typed into the swept
#' edits and checked as a user would; a point the form refuses is a row with
#' its message, and the sweep goes on.
#'
#' @param params a parameter set from [bg_params()].
#' @param ... one or two edits, named by symbol or control name, each with
#'   its values: numbers (`s = seq(10, 30, 10)`) or one text as
#'   `quillmere-study sweep` takes it (`df = "0.01:0.05:0.01"`). The first
#'   varies slowest.
#' @param replicates runs per point, from the same start of the random
#'   sequence.
#' @param threads worker threads; 0 for one per core.
#' @return A list with the data frame `sweep`, the table `quillmere-study
#'   sweep` writes.
#' @examples
#' bg_sweep(bg_params(), s = seq(10, 30, 10), n = c(2, 3))$sweep[, c("s", "n", "NeI")]
#' @export
bg_sweep <- function(params, ..., replicates = 1, threads = 0) {
  check_params(params)
  edits <- list(...)
  if (length(edits) == 0 || is.null(names(edits)) || any(names(edits) == ""))
    stop("name the swept edits: bg_sweep(p, s = seq(10, 30, 10))", call. = FALSE)
  study_object(native(qm_sweep, params$file, params$values, edits, whole(replicates, "replicates"),
                      whole(threads, "threads")))
}

#' Sensitivity of the effective sizes to each base value
#'
#' The elasticity of NeI, Net and Nea to each base value, from the values
#' typed at x (1 - step) and x (1 + step), as the form holds them.
#'
#' @param params a parameter set from [bg_params()].
#' @param step h, between 0 and 1.
#' @param replicates runs per side; above 1 the elasticities of the mean
#'   summaries.
#' @param threads worker threads; 0 for one per core.
#' @return A list with the data frame `sensitivity`, largest NeI elasticity
#'   first; `note` says where a side was refused.
#' @examples
#' bg_sensitivity(bg_params())$sensitivity[, c("parameter", "NeI_elasticity", "note")]
#' @export
bg_sensitivity <- function(params, step = 0.05, replicates = 1, threads = 0) {
  check_params(params)
  study_object(native(qm_sensitivity, params$file, params$values, as.numeric(step), whole(replicates, "replicates"),
                      whole(threads, "threads")))
}

#' The number of groups a target effective size needs
#'
#' The smallest number of groups for which the summary reaches the target,
#' searched up to 100,000 groups, past the form's limit of 100.
#'
#' @param params a parameter set from [bg_params()].
#' @param target the effective size to reach.
#' @param summary `"NeI"`, `"Net"` or `"Nea"`.
#' @param replicates runs per number of groups; above 1 the target applies
#'   to the median.
#' @param threads worker threads; 0 for one per core.
#' @return A list of data frames: `groups`, one row, and `curve`, every
#'   number of groups tried.
#' @examples
#' bg_groups(bg_params(), 500)$groups
#' @export
bg_groups <- function(params, target, summary = "NeI", replicates = 1, threads = 0) {
  check_params(params)
  study_object(native(qm_groups, params$file, params$values, as.numeric(target), as.character(summary),
                      whole(replicates, "replicates"), whole(threads, "threads")))
}

#' Uncertainty of the effective sizes under uncertain parameters
#'
#' Runs of parameter sets whose uncertain values are drawn from laws, as
#' `quillmere-study uncertainty --vary NAME=LAW` runs them.
#'
#' @param params a parameter set from [bg_params()].
#' @param ... the uncertain values, each named by its edit and given its law
#'   as a text: `s = "normal(20.83,3)"`, `df = "beta(0.02,0.01)"`.
#' @param draws how many parameter sets to draw.
#' @param seed where the draws start; the same seed gives the same draws.
#' @param replicates runs of each drawn set.
#' @param threads worker threads; 0 for one per core.
#' @return A list of data frames: `uncertainty` (one row per run),
#'   `summary` and `correlations`.
#' @examples
#' u <- bg_uncertainty(bg_params(), s = "normal(20.83,3)", draws = 50)
#' u$summary
#' @export
bg_uncertainty <- function(params, ..., draws = 1000, seed = 1, replicates = 1, threads = 0) {
  check_params(params)
  laws <- list(...)
  if (length(laws) == 0 || is.null(names(laws)) || any(names(laws) == ""))
    stop("name each uncertain value: bg_uncertainty(p, s = \"normal(20.83,3)\")", call. = FALSE)
  varied <- paste0(names(laws), "=", vapply(laws, as.character, ""))
  study_object(native(qm_uncertainty, params$file, params$values, varied, whole(draws, "draws"), as.numeric(seed),
                      whole(replicates, "replicates"), whole(threads, "threads")))
}
