# SPDX-License-Identifier: GPL-3.0-or-later

# The three charts of a document window: each series against generation.
chart_series <- list(
  "Gene Correlations" = c("F", "Theta", "Alpha"),
  "Fixation Indices" = c("Fis", "Fit", "Fst"),
  "Effective Sizes" = c("NeI", "Net", "Nea")
)

finite_range <- function(values) {
  values <- values[is.finite(values)]
  if (length(values) == 0) c(0, 1) else range(values)
}

#' Plot a run or replicates
#'
#' A run is drawn as the document window's three charts, gene correlations,
#' fixation indices and effective sizes against generation; replicates as
#' the median of NeI, Net and Nea over the replicates with the bands that
#' hold the middle 50 % and 95 % of them. An infinite size is left out.
#'
#' @param x a run from [bg_run()] or replicates from [bg_replicates()].
#' @param object the same, for `autoplot()`.
#' @param ... passed on to the plotting functions.
#' @return `plot()` returns `x` invisibly; `autoplot()` a ggplot object
#'   (with the ggplot2 package).
#' @examples
#' plot(bg_run(bg_params()))
#' p <- bg_params(stochastic = TRUE, StochasticVariance = 10, stochastic_n = TRUE)
#' plot(bg_replicates(p, 50))
#' @name plot.bg_run
#' @export
plot.bg_run <- function(x, ...) {
  old <- graphics::par(mfrow = c(1, 3))
  on.exit(graphics::par(old))
  for (chart in names(chart_series)) {
    series <- chart_series[[chart]]
    values <- as.matrix(as.data.frame(x)[, series])
    values[!is.finite(values)] <- NA
    graphics::matplot(x$t, values, type = "l", lty = 1, col = 1:3, xlab = "Generation", ylab = "",
                      main = chart, ylim = finite_range(values), ...)
    graphics::legend("bottomright", legend = series, col = 1:3, lty = 1, bty = "n")
  }
  invisible(x)
}

#' @rdname plot.bg_run
#' @export
plot.bg_replicates <- function(x, ...) {
  sizes <- c("NeI", "Net", "Nea")
  old <- graphics::par(mfrow = c(1, 3))
  on.exit(graphics::par(old))
  for (size in sizes) {
    rows <- x$replicates[x$replicates$series == size, ]
    shown <- rows[, c("q2.5", "q25", "median", "q75", "q97.5")]
    shown[] <- lapply(shown, function(v) ifelse(is.finite(v), v, NA))
    graphics::plot(rows$t, shown$median, type = "n", xlab = "Generation", ylab = size, main = size,
                   ylim = finite_range(unlist(shown)), ...)
    band <- function(low, high, colour) {
      keep <- !is.na(low) & !is.na(high)
      graphics::polygon(c(rows$t[keep], rev(rows$t[keep])), c(low[keep], rev(high[keep])),
                        col = colour, border = NA)
    }
    band(shown$q2.5, shown$q97.5, grDevices::adjustcolor("steelblue", 0.25))
    band(shown$q25, shown$q75, grDevices::adjustcolor("steelblue", 0.5))
    graphics::lines(rows$t, shown$median, lwd = 2)
  }
  invisible(x)
}

# ggplot2 is optional: its generic gets these methods once it is there.
#' @rdname plot.bg_run
#' @exportS3Method ggplot2::autoplot
autoplot.bg_run <- function(object, ...) {
  long <- do.call(rbind, lapply(names(chart_series), function(chart) {
    do.call(rbind, lapply(chart_series[[chart]], function(series) {
      data.frame(t = object$t, value = object[[series]], series = series, chart = chart)
    }))
  }))
  long <- long[is.finite(long$value), ]
  long$chart <- factor(long$chart, levels = names(chart_series))
  ggplot2::ggplot(long, ggplot2::aes(.data$t, .data$value, colour = .data$series)) +
    ggplot2::geom_line() +
    ggplot2::facet_wrap(ggplot2::vars(.data$chart), scales = "free_y") +
    ggplot2::labs(x = "Generation", y = NULL, colour = NULL)
}

#' @rdname plot.bg_run
#' @exportS3Method ggplot2::autoplot
autoplot.bg_replicates <- function(object, ...) {
  rows <- object$replicates[object$replicates$series %in% c("NeI", "Net", "Nea"), ]
  rows <- rows[is.finite(rows$median) & is.finite(rows$q2.5) & is.finite(rows$q97.5), ]
  ggplot2::ggplot(rows, ggplot2::aes(.data$t)) +
    ggplot2::geom_ribbon(ggplot2::aes(ymin = .data$q2.5, ymax = .data$q97.5), fill = "steelblue", alpha = 0.25) +
    ggplot2::geom_ribbon(ggplot2::aes(ymin = .data$q25, ymax = .data$q75), fill = "steelblue", alpha = 0.5) +
    ggplot2::geom_line(ggplot2::aes(y = .data$median)) +
    ggplot2::facet_wrap(ggplot2::vars(.data$series), scales = "free_y") +
    ggplot2::labs(x = "Generation", y = NULL)
}
