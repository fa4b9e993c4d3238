# SPDX-License-Identifier: GPL-3.0-or-later
"""The module against the command-line programs: the same figures, bit for bit."""
import io
import os
import signal
import subprocess
import sys
import threading

import numpy
import pandas
import pytest

import quillmere

RUNNER = os.environ["QUILLMERE_RUN"]
STUDY = os.environ["QUILLMERE_STUDY"]
GOLDEN = os.environ["QUILLMERE_GOLDEN"]


def program_table(*command, cwd=None):
    out = subprocess.run(command, check=True, capture_output=True, text=True, cwd=cwd).stdout
    return read_table(io.StringIO(out))


def read_table(source):
    return pandas.read_csv(source, sep="\t", comment="#", float_precision="round_trip")


def assert_same_cells(ours, theirs):
    assert list(ours.columns) == list(theirs.columns)
    assert len(ours) == len(theirs)
    for name in ours.columns:
        a, b = ours[name], theirs[name]
        if pandas.api.types.is_numeric_dtype(b) and not pandas.api.types.is_bool_dtype(b):
            a = a.astype("float64").to_numpy()
            b = b.astype("float64").to_numpy()
            assert numpy.array_equal(numpy.isnan(a), numpy.isnan(b)), name
            assert numpy.array_equal(a[~numpy.isnan(a)], b[~numpy.isnan(b)]), name
        else:
            # pandas reads an empty cell as missing.
            assert [None if pandas.isna(v) or v == "" else str(v) for v in a] == \
                   [None if pandas.isna(v) else str(v) for v in b], name


STOCHASTIC = dict(stochastic=True, StochasticVariance=10, stochastic_n=True, GenerationTime=20)
STOCHASTIC_OPTIONS = ["--check", "StochasticCheckBox", "--set", "StochasticVariance=10",
                      "--check", "StochasticNCheck", "--set", "GenerationTime=20"]


@pytest.mark.parametrize("values, options, runs", [
    ({}, [], 1),
    (dict(n=3, df=0.1), ["--set", "n=3", "--set", "df=0.1"], 1),
    (STOCHASTIC, STOCHASTIC_OPTIONS, 3),
])
def test_a_run_is_the_runners_table_to_the_last_bit(values, options, runs):
    ours = quillmere.run(quillmere.params(**values), runs=runs)
    theirs = program_table(RUNNER, "--tsv", "--runs", str(runs), *options)
    if runs > 1:
        assert ours["run"].tolist() == sorted(ours["run"].tolist())
        ours = ours.drop(columns="run")
    assert_same_cells(ours, theirs)
    assert len(ours.attrs["summary"]) == runs


def test_the_summary_is_what_the_runner_reports():
    run = quillmere.run(quillmere.params(n=3))
    report = subprocess.run([RUNNER, "--set", "n=3"], check=True, capture_output=True, text=True).stdout
    assert report.splitlines()[-3:] == run.attrs["report"]
    assert bool(run.attrs["summary"].loc[0, "converged"])


def test_replicates_are_the_studys_tables_cell_for_cell(tmp_path):
    ours = quillmere.replicates(quillmere.params(**STOCHASTIC), 50, threads=2)
    subprocess.run([STUDY, "replicates", "50", *STOCHASTIC_OPTIONS, "--out", "main.tsv",
                    "--per-replicate", "runs.tsv", "--summary-out", "summary.tsv"], check=True, cwd=tmp_path)
    for name, file in (("replicates", "main.tsv"), ("per_replicate", "runs.tsv"), ("summary", "summary.tsv")):
        assert_same_cells(ours[name], read_table(tmp_path / file))


@pytest.mark.parametrize("call, command", [
    (lambda p: quillmere.sweep(p, s=[10, 20, 30], df="0.01:0.05:0.02")["sweep"],
     ["sweep", "s=10,20,30", "df=0.01:0.05:0.02"]),
    (lambda p: quillmere.sensitivity(p, step=0.1)["sensitivity"], ["sensitivity", "--step", "0.1"]),
    (lambda p: quillmere.groups(p, 50, summary="Nea")["groups"], ["groups", "50", "--summary", "Nea"]),
    (lambda p: quillmere.uncertainty(p, draws=40, seed=7, s="normal(20.83,3)")["uncertainty"],
     ["uncertainty", "--vary", "s=normal(20.83,3)", "--draws", "40", "--seed", "7"]),
])
def test_each_study_is_its_table(call, command):
    assert_same_cells(call(quillmere.params()), program_table(STUDY, *command))


@pytest.mark.parametrize("values, message", [
    (dict(s=200), "GroupSize: Not a Valid Number.  Must be >= 1.000 and <= 100.000"),
    (dict(vb="abc"), "FemaleMatesVariance: 'abc' is not a valid floating point value."),
    (dict(Weight=3), "no edit or box is named 'Weight'"),
    (dict(stochastic=1), "'stochastic' is a box: give it TRUE or FALSE"),
])
def test_a_refused_value_gives_the_forms_message(values, message):
    with pytest.raises(quillmere.RefusedError) as refused:
        quillmere.params(**values)
    assert str(refused.value) == message


def test_a_set_that_run_refuses_says_why():
    p = quillmere.params(n=1.2)
    assert not p.run_enabled
    assert "phi(m) = 7.931" in repr(p)
    with pytest.raises(quillmere.RefusedError, match="Run button disabled: phi"):
        quillmere.run(p)
    with pytest.raises(quillmere.RefusedError, match="Run button disabled: phi"):
        quillmere.replicates(p, 10)


def test_ctrl_c_stops_a_long_study():
    p = quillmere.params(stochastic=True, StochasticVariance=10, stochastic_n=True)
    timer = threading.Timer(0.5, os.kill, (os.getpid(), signal.SIGINT))
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            quillmere.replicates(p, 1000000, threads=2)
    finally:
        timer.cancel()


def test_other_threads_go_on_while_a_study_runs():
    ticks = []
    running = threading.Event()

    def tick():
        while not running.is_set():
            ticks.append(1)
            running.wait(0.001)

    ticker = threading.Thread(target=tick)
    ticker.start()
    try:
        before = len(ticks)
        quillmere.replicates(quillmere.params(**STOCHASTIC), 20000, threads=2)
        during = len(ticks) - before
    finally:
        running.set()
        ticker.join()
    assert during > 10


def test_files_read_back_as_they_were_written(tmp_path):
    p = quillmere.params(n=3, df=0.1)
    quillmere.write_bas(p, str(tmp_path / "run.BAS"))
    subprocess.run([RUNNER, "--set", "n=3", "--set", "df=0.1", "--save", "runner.BAS"], check=True,
                   capture_output=True, cwd=tmp_path)
    assert (tmp_path / "run.BAS").read_bytes() == (tmp_path / "runner.BAS").read_bytes()
    read = quillmere.read(str(tmp_path / "run.BAS")).texts
    # The file's last line, the length of the run, comes back as GenerationTime.
    assert {**read, "GenerationTime": "250"} == p.texts
    with pytest.raises(quillmere.FileError, match="exists already"):
        quillmere.write_bas(p, str(tmp_path / "run.BAS"))

    subprocess.run([STUDY, "groups", "50", "--out", "groups.tsv"], check=True, cwd=tmp_path)
    tables = quillmere.read(str(tmp_path / "groups.tsv"))
    assert_same_cells(tables["groups"], read_table(tmp_path / "groups.tsv"))

    table = quillmere.read(os.path.join(GOLDEN, "hand_defaults_TAB", "hand_defaults.TAB"))
    assert list(table.columns)[:2] == ["t", "F"] and len(table.attrs["summary"]) == 1


def test_without_pandas_the_import_says_what_is_missing():
    blocked = "import sys; sys.modules['pandas'] = None; import quillmere"
    result = subprocess.run([sys.executable, "-c", blocked], capture_output=True, text=True)
    assert result.returncode != 0
    assert "pandas is not installed" in result.stderr


def test_the_examples_in_the_docstrings_give_what_they_show():
    import doctest
    result = doctest.testmod(quillmere, optionflags=doctest.ELLIPSIS, extraglobs={"quillmere": quillmere})
    assert result.attempted > 0 and result.failed == 0


def test_records_are_the_programs_estimates_and_type_a_parameter_set(tmp_path):
    examples = os.environ["QUILLMERE_EXAMPLES"]
    breeders, offspring = (os.path.join(examples, name) for name in ("breeders.csv", "offspring.csv"))
    ours = quillmere.records(breeders, offspring, resamples=50, seed=7)
    theirs = program_table(os.environ["QUILLMERE_RECORDS"], "estimate", breeders, offspring,
                           "--bootstrap", "50", "--seed", "7")
    assert_same_cells(ours["estimates"], theirs)
    assert quillmere.run(ours["params"]).attrs["report"][-1] == "Final Nea = 75.522"
    with pytest.raises(quillmere.FileError):
        quillmere.records(str(tmp_path / "missing.csv"), offspring)


def test_arguments_of_the_wrong_kind_are_told_as_such():
    examples = os.environ["QUILLMERE_EXAMPLES"]
    breeders, offspring = (os.path.join(examples, name) for name in ("breeders.csv", "offspring.csv"))
    # One season named as text is that season, not its characters.
    one = quillmere.records(breeders, offspring, seasons="2022", resamples=0)["estimates"]
    assert set(one["season"]) == {"2022", "all"}
    with pytest.raises(TypeError, match="the law of n is a text such as 'normal"):
        quillmere.uncertainty(quillmere.params(), draws=2, n=5)
