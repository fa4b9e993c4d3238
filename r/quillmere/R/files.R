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
    tables = study_object(read$content, "file"))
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
