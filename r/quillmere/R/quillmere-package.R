# SPDX-License-Identifier: GPL-3.0-or-later

#' quillmere: population genetics of animals that breed in social groups
#'
#' The same core as the Quillmere desktop program and its command-line
#' programs computes every figure: [bg_run()] gives the values of
#' `quillmere-run --tsv` to the last bit, and each study the cells of the
#' table `quillmere-study` writes.
#'
#' Start from a parameter set, [bg_params()], then run it with [bg_run()] or
#' study it with [bg_replicates()], [bg_sweep()], [bg_sensitivity()] and
#' [bg_groups()]. [read_quillmere()] reads the program's files and
#' [write_bas()] writes a base-values file.
#'
#' @keywords internal
#' @useDynLib quillmere, .registration = TRUE
#' @importFrom Rcpp evalCpp
"_PACKAGE"

# A native call whose error is the core's message alone, without the call.
native <- function(f, ...) {
  tryCatch(f(...), error = function(e) stop(conditionMessage(e), call. = FALSE))
}

warn_each <- function(messages) {
  for (message in messages) warning(message, call. = FALSE)
}

# A count argument as the core takes it, or one clear error.
whole <- function(x, name) {
  if (!is.numeric(x) || length(x) != 1 || is.na(x) || x != round(x) || abs(x) > .Machine$integer.max)
    stop(name, " must be one whole number", call. = FALSE)
  as.integer(x)
}
