# SPDX-License-Identifier: GPL-3.0-or-later

#' A parameter set, as a document window holds it
#'
#' The defaults of a new window, then `file` (a `.BAS` or `.ECO` document),
#' then each named value typed into its edit or box in the order given, and
#' checked as the form checks it when the edit is left.
#'
#' Edits are named by their symbol (`s n m k vk p vp b vb dm df`) or their
#' control name (`GenerationTime`, `StochasticVariance`, `CyclePeriod`, ...),
#' as `quillmere-run --set` takes them; boxes by their symbol (`cycles`,
#' `stochastic`, `correlated`, `cycle_n` ... `cycle_df`, `stochastic_n` ...
#' `stochastic_df`) or their control name, and take `TRUE` or `FALSE`. A
#' number is typed as the shortest text that reads back to it, a character
#' value as it stands.
#'
#' @param ... named values.
#' @param file a `.BAS` or `.ECO` file to start from, or `NULL`.
#' @param x a parameter set.
#' @return An object of class `bg_params`: the edits' texts, the boxes'
#'   states, the three phi values and whether Run would start. A value the
#'   form refuses is an error with the form's message; what a file load
#'   showed and went on after is a warning.
#' @seealso [bg_run()], [write_bas()]
#' @examples
#' p <- bg_params(n = 3, df = 0.1)
#' p
#' as.list(p)$Females
#' bg_params(stochastic = TRUE, StochasticVariance = 10, stochastic_n = TRUE)
#' try(bg_params(s = 200))
#' @export
bg_params <- function(..., file = NULL) {
  values <- list(...)
  if (length(values) > 0 && (is.null(names(values)) || any(names(values) == "")))
    stop("every value is named by its edit or box: bg_params(n = 3, stochastic = TRUE)", call. = FALSE)
  opened <- native(qm_open, file, values)
  warn_each(opened$warnings)
  params_object(file, values, opened)
}

params_object <- function(file, values, opened) {
  structure(list(file = file, values = values, texts = opened$texts, checked = opened$checked,
                 phi = opened$phi, run_enabled = opened$run_enabled, run_refusal = opened$run_refusal),
            class = "bg_params")
}

#' @rdname bg_params
#' @export
print.bg_params <- function(x, ...) {
  cat("Quillmere parameter set\n")
  shown <- x$texts[!names(x$texts) %in% c("CyclePeriod", "CycleScale", "StochasticVariance",
                                           "CorrelationValue", "GenerationTime")]
  cat(paste0("  ", names(shown), " = ", shown, "\n"), sep = "")
  if (any(x$checked)) cat("  checked: ", paste(names(x$checked)[x$checked], collapse = " "), "\n", sep = "")
  cat("  ", paste(x$phi, collapse = ", "), "\n", sep = "")
  cat("  ", if (x$run_enabled) "Run enabled" else x$run_refusal, "\n", sep = "")
  invisible(x)
}

#' @rdname bg_params
#' @export
as.list.bg_params <- function(x, ...) {
  c(as.list(x$texts), as.list(x$checked))
}

check_params <- function(params) {
  if (!inherits(params, "bg_params"))
    stop("give a parameter set made by bg_params() or read_quillmere()", call. = FALSE)
}
