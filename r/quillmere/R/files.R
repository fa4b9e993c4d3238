# SPDX-License-Identifier: GPL-3.0-or-later

#' Read a Quillmere file
#'
#' @param file a `.BAS` or `.ECO` document, a `.TAB` results table, or a
#'   `.tsv` table that `quillmere-study` or `quillmere-run --tsv` wrote.
#' @return For a document its parameter set, as [bg_params()] gives it; for
#'   a results table its run, as [bg_run()] gives it; for a study's file its
#'   tables, as the study gave them (a replicates file holds no
#'   per-replicate rows); for any other `.tsv` a list with the one data
#'   frame `table`.
#' @examples
#' f <- tempfile(fileext = ".BAS")
#' write_bas(bg_params(n = 3), f)
#' read_quillmere(f)
#' @export
read_quillmere <- function(file) {
  read <- native(qm_read, path.expand(file))
  switch(read$kind,
    parameters = {
      warn_each(read$content$warnings)
      params_object(path.expand(file), list(), read$content)
    },
    run = run_object(read$content),
    tables = study_object(read$content))
}

#' Write a base-values file
#'
#' Runs the parameter set once and writes its base values, as
#' `quillmere-run --save FILE.BAS` does; the file appears whole or not at
#' all.
#'
#' @param params a parameter set from [bg_params()].
#' @param file a name ending in `.BAS` or `.bas`.
#' @param overwrite whether an existing file may be replaced.
#' @return `file`, invisibly.
#' @examples
#' f <- tempfile(fileext = ".BAS")
#' write_bas(bg_params(s = 30), f)
#' readLines(f, 3)
#' @export
write_bas <- function(params, file, overwrite = FALSE) {
  check_params(params)
  native(qm_write_bas, params$file, params$values, path.expand(file), isTRUE(overwrite))
  invisible(file)
}

#' Estimate a parameter set from field records
#'
#' The eleven base values season by season from a census of breeders and
#' the offspring counted, their means over the seasons with bootstrap
#' standard errors, and those typed into a new window's form, as
#' `quillmere-records estimate` makes them.
#'
#' @param breeders the breeders file (season, group, id, sex, natal group).
#' @param offspring the offspring file (season, group, mother, father, count).
#' @param seasons the seasons to use; `NULL` for every season.
#' @param resamples bootstrap resamples for the standard errors; 0 for none.
#' @param seed where the resampling starts.
#' @param skip_bad_rows leave out the rows that break a rule instead of
#'   refusing the records.
#' @param keep_resamples also return every resample of the estimates.
#' @return A list: `estimates` (a data frame, the table
#'   `quillmere-records` writes), `resamples` with `keep_resamples = TRUE`,
#'   and `params`, the estimates over all seasons as a parameter set, or
#'   `NULL` with a warning when the form refuses one of them.
#' @examples
#' \dontrun{
#' r <- bg_records("breeders.csv", "offspring.csv")
#' r$estimates[r$estimates$season == "all", ]
#' summary(bg_run(r$params))
#' }
#' @export
bg_records <- function(breeders, offspring, seasons = NULL, resamples = 1000, seed = 1, skip_bad_rows = FALSE,
                       keep_resamples = FALSE) {
  result <- native(qm_records, path.expand(breeders), path.expand(offspring), as.character(seasons),
                   whole(resamples, "resamples"), as.numeric(seed), isTRUE(skip_bad_rows), isTRUE(keep_resamples))
  warn_each(result$warnings)
  tables <- result$tables
  tables$params <- if (length(result$parameters) == 0) NULL else
    params_object(NULL, result$parameters$values, result$parameters$opened)
  tables
}
