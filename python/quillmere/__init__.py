# SPDX-License-Identifier: GPL-3.0-or-later
"""Quillmere from Python: runs and studies of breeding-group populations.

The same core as the desktop program and the command-line programs
quillmere-run and quillmere-study computes every figure, so a run here gives
the figures ``quillmere-run --tsv`` gives, to the last bit, and a study the
cells of the table ``quillmere-study`` writes. Tables come back as pandas
DataFrames.

>>> import quillmere
>>> p = quillmere.params(n=3, df=0.1)
>>> t = quillmere.run(p)
>>> t.attrs["summary"].loc[0, "summary"], round(t.attrs["summary"].loc[0, "NeI"], 3)
('Final', 108.947)
"""

try:
    import pandas as _pandas
except ImportError as _error:  # pragma: no cover - depends on the machine
    raise ImportError(
        "quillmere hands its tables over as pandas DataFrames, and pandas is not installed "
        "(on Debian: apt-get install python3-pandas)"
    ) from _error

from . import _core
from ._core import CancelledError, FileError, RefusedError, RunError

__all__ = [
    "Params", "params", "run", "replicates", "sweep", "sensitivity", "groups", "uncertainty", "records", "read", "write_bas",
    "RefusedError", "RunError", "FileError", "CancelledError",
]


class Params:
    """A parameter set, as a new document window holds it after the file and
    the values given to :func:`params`.

    ``texts`` maps each edit's control name to its text, ``checked`` each box
    to its state; ``phi`` holds the three phi values as the tool bar shows
    them, ``run_enabled`` whether Run would start and ``run_refusal`` why not.
    """

    def __init__(self, file, changes, opened):
        self._file = file
        self._changes = list(changes)
        self.texts = opened["texts"]
        self.checked = opened["checked"]
        self.phi = tuple(opened["phi"])
        self.run_enabled = opened["run_enabled"]
        self.run_refusal = opened["run_refusal"]
        self.warnings = tuple(opened["warnings"])

    def as_dict(self):
        """Every edit's text and every box's state, by control name."""
        return {**self.texts, **self.checked}

    def __repr__(self):
        run = "Run enabled" if self.run_enabled else self.run_refusal
        return "<quillmere.Params " + ", ".join(self.phi) + "; " + run + ">"


def _frame(table):
    columns, notes = table
    data = {}
    for name, kind, values, na in columns:
        if kind == "number":
            data[name] = _pandas.array(values, dtype="float64")
        elif kind == "count":
            data[name] = (_pandas.array(values.astype("int64"), dtype="int64") if not na.any()
                          else _pandas.array([None if m else int(v) for v, m in zip(values, na)], dtype="Int64"))
        elif kind == "flag":
            data[name] = (_pandas.array(values, dtype="bool") if not na.any()
                          else _pandas.array([None if m else bool(v) for v, m in zip(values, na)], dtype="boolean"))
        else:
            data[name] = [None if m else v for v, m in zip(values, na)]
    frame = _pandas.DataFrame(data)
    frame.attrs["notes"] = list(notes)
    return frame


def _frames(tables):
    return {name: _frame(table) for name, table in tables}


def _run_frame(run):
    generations, summary, warnings, report = run
    frame = _frame(generations)
    frame.attrs["summary"] = _frame(summary)
    frame.attrs["report"] = list(report)
    frame.attrs["warnings"] = list(warnings)
    return frame


def _warn(messages):
    import warnings
    for message in messages:
        warnings.warn(message, stacklevel=3)


def params(file=None, **values):
    """The defaults of a new window, then ``file`` (a .BAS or .ECO document),
    then each value typed into its edit or box in the order given.

    Edits are named by their symbol (s n m k vk p vp b vb dm df) or their
    control name (``GenerationTime``, ``StochasticVariance``, ...); boxes by
    their symbol (``cycles``, ``stochastic``, ``correlated``, ``cycle_n`` ..
    ``stochastic_df``) or control name, and take True or False. A number is
    typed as the shortest text that reads back to it; a str as it stands.
    A value the form refuses raises :class:`RefusedError` with the form's
    message.

    >>> quillmere.params(n=3)
    <quillmere.Params phi(m) = 0.317, phi(f) = 0.344, phi(w) = 0.975; Run enabled>
    >>> quillmere.params(s=200)
    Traceback (most recent call last):
    ...
    quillmere._core.RefusedError: GroupSize: Not a Valid Number.  Must be >= 1.000 and <= 100.000
    """
    changes = list(values.items())
    opened = _core.open_parameters(file, changes)
    _warn(opened["warnings"])
    return Params(file, changes, opened)


def _recipe(p):
    if not isinstance(p, Params):
        raise TypeError("give a parameter set made by quillmere.params() or quillmere.read()")
    return p._file, p._changes


def run(p, runs=1):
    """``runs`` presses of Run: a DataFrame with the columns of
    ``quillmere-run --tsv`` (t, F, Theta, Alpha, Fis, Fit, Fst, NeI, Net,
    Nea; with several runs a first column ``run``), one row per generation.

    ``attrs["summary"]`` holds one row per run: the kind of summary (Final or
    Harmonic), NeI, Net, Nea, converged, generations, status and message;
    ``attrs["report"]`` the report's summary lines, as quillmere-run prints
    them.
    A run that stopped early is kept with a warning; one that failed raises
    :class:`RunError`.

    >>> t = quillmere.run(quillmere.params())
    >>> t.attrs["summary"][["summary", "generations"]].values.tolist()
    [['Final', 14]]
    >>> t.attrs["report"][0]
    'Final NeI = 94.823'

    """
    file, changes = _recipe(p)
    result = _core.run(file, changes, runs)
    _warn(result[2])
    return _run_frame(result)


def replicates(p, n, threads=0):
    """``n`` replicates of the parameter set, replicate i being exactly the
    i-th press of Run in a freshly started program: a dict of DataFrames,
    ``replicates`` (t, series and the statistics over the replicates),
    ``per_replicate`` and ``summary``, as ``quillmere-study replicates`` writes
    them. ``threads`` worker threads (0: one per core) change no figure.
    Ctrl+C stops the study within a second and keeps nothing.

    >>> p = quillmere.params(stochastic=True, StochasticVariance=10, stochastic_n=True)
    >>> r = quillmere.replicates(p, 100)
    >>> sorted(r)
    ['per_replicate', 'replicates', 'summary']
    """
    file, changes = _recipe(p)
    return _frames(_core.replicates(file, changes, n, threads))


def _values(values):
    if isinstance(values, str):
        return values
    try:
        return _core.value_list([float(v) for v in values])
    except TypeError:
        return _core.value_list([float(values)])


def sweep(p, replicates=1, threads=0, **edits):
    """The parameter set with one or two edits swept over their values, the
    first varying slowest: ``sweep(p, s=[10, 20, 30], df=[0.01, 0.05])``; a
    str value is a range as quillmere-study takes it (``s="10:30:10"``).
    Each point is typed in and checked as a user would; a refused point is
    a row with its message. Returns ``{"sweep": DataFrame}``.

    >>> quillmere.sweep(quillmere.params(), s=[10, 20])["sweep"]["NeI"].round(3).tolist()
    [45.098, 91.012]
    """
    file, changes = _recipe(p)
    swept = [(name, _values(values)) for name, values in edits.items()]
    return _frames(_core.sweep(file, changes, swept, replicates, threads))


def sensitivity(p, step=0.05, replicates=1, threads=0):
    """The elasticity of NeI, Net and Nea to each base value, from the values
    at x (1 - step) and x (1 + step): ``{"sensitivity": DataFrame}``, the
    largest NeI elasticity first.

    >>> quillmere.sensitivity(quillmere.params())["sensitivity"]["parameter"][0]
    'n'
    """
    file, changes = _recipe(p)
    return _frames(_core.sensitivity(file, changes, step, replicates, threads))


def groups(p, target, summary="NeI", replicates=1, threads=0):
    """The smallest number of groups for which ``summary`` (NeI, Net or Nea)
    reaches ``target``: ``{"groups": DataFrame, "curve": DataFrame}``, the
    curve holding every number of groups tried.

    >>> quillmere.groups(quillmere.params(), 500)["groups"]["whole_groups"][0]
    110
    """
    file, changes = _recipe(p)
    return _frames(_core.groups(file, changes, target, summary, replicates, threads))


def uncertainty(p, draws=1000, seed=1, replicates=1, threads=0, **laws):
    """Runs of parameter sets drawn from laws of the uncertain values, as
    ``quillmere-study uncertainty --vary NAME=LAW`` runs them:
    ``uncertainty(p, s="normal(20.83,3)", df="beta(0.02,0.01)")``. Returns
    the tables ``uncertainty`` (one row per run), ``summary`` and
    ``correlations``.

    >>> u = quillmere.uncertainty(quillmere.params(), draws=50, s="normal(20.83,3)")
    >>> len(u["uncertainty"])
    50
    """
    file, changes = _recipe(p)
    for name, law in laws.items():
        if not isinstance(law, str):
            raise TypeError("the law of " + name + " is a text such as 'normal(MEAN,SD)', not "
                            + type(law).__name__)
    varied = [name + "=" + law for name, law in laws.items()]
    return _frames(_core.uncertainty(file, changes, varied, draws, seed, replicates, threads))


def records(breeders, offspring, seasons=None, resamples=1000, seed=1, skip_bad_rows=False,
            keep_resamples=False):
    """The eleven base values estimated from field records, as
    ``quillmere-records estimate`` estimates them: the census of breeders
    and the offspring, each a CSV file. Returns a dict: ``estimates`` (each
    parameter by season and over all seasons, with bootstrap standard
    errors), ``resamples`` with ``keep_resamples=True``, and ``params``, the
    estimates over all seasons typed into a new window's form (None when the
    form refuses one; a warning says which).

    >>> r = quillmere.records("examples/records/breeders.csv", "examples/records/offspring.csv")  # doctest: +SKIP
    >>> quillmere.run(r["params"]).attrs["report"][-1]  # doctest: +SKIP
    'Final Nea = 75.522'
    """
    # One season may be named on its own, as text, rather than in a list.
    if isinstance(seasons, str):
        seasons = [seasons]
    tables, parameters, warnings = _core.records(breeders, offspring, list(seasons or []), resamples, seed,
                                                 skip_bad_rows, keep_resamples)
    _warn(warnings)
    result = _frames(tables)
    result["params"] = None if parameters is None else Params(None, parameters[0], parameters[1])
    return result


def read(file):
    """What a file holds: a .BAS or .ECO document's :class:`Params`, a .TAB
    results table's run (as :func:`run` returns it), a study's .tsv its
    tables (as the study returned them; any other .tsv as ``{"table": ...}``).
    """
    kind, content = _core.read(file)
    if kind == "parameters":
        _warn(content["warnings"])
        return Params(file, [], content)
    if kind == "run":
        _warn(content[2])
        return _run_frame(content)
    return _frames(content)


def write_bas(p, file, replace=False):
    """Writes the parameter set's base values to ``file`` (a name ending in
    .BAS), which appears whole or not at all; an existing file is replaced
    only with ``replace=True``."""
    source, changes = _recipe(p)
    _core.write_bas(source, changes, file, replace)
