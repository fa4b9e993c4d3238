#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README's transcripts are what the programs print.

A reader copies a command of the README and expects what it shows under it.
Every indented block that starts with "$ " is run, command by command, in one
scratch folder (so a later command reads the files an earlier one wrote), and
what it prints, standard output and standard error as a terminal shows them,
must be the lines shown. Blocks of "> " (R) and ">>> " (pandas) lines are run
the same way when their interpreter is given. The cluster example needs a
scheduler, so its block is only reported as skipped. Every link leads to a
file of the source tree, and into a guide to one of its anchors.

Usage: check-readme-examples.py README WORK BIN_DIR... [--r RSCRIPT] [--python PYTHON]
"""

import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys


def blocks(readme):
    """The indented code blocks of a Markdown file, as lists of lines."""
    found, current = [], None
    for line in readme.split("\n"):
        if line.startswith("    "):
            if current is None:
                current = []
            current.append(line[4:])
        elif line == "" and current is not None:
            current.append("")
        else:
            if current is not None:
                found.append(current)
            current = None
    if current is not None:
        found.append(current)
    # A blank line before another language's prompt ends a block: the R and
    # the pandas transcripts of one table stand in one block.
    split = []
    for block in found:
        start = 0
        for at in range(1, len(block)):
            if block[at - 1] == "" and prompt_of(block[at]) and prompt_of(block[at]) != prompt_of(block[start]):
                split.append(block[start:at])
                start = at
        split.append(block[start:])
    for block in split:
        while block and block[-1] == "":
            block.pop()
    return [block for block in split if block]


def prompt_of(line):
    for prompt in ("$ ", ">>> ", "> "):
        if line.startswith(prompt):
            return prompt
    return None


def transcript(block, prompt, continuation=None):
    """(command, lines shown after it) for each prompt of a block; a command
    goes on over lines that end with a backslash, or that start with the
    continuation prompt."""
    steps, at = [], 0
    while at < len(block):
        command = block[at][len(prompt):]
        at += 1
        while command.endswith("\\") and at < len(block):
            command = command[:-1] + " " + block[at].strip()
            at += 1
        while continuation and at < len(block) and block[at].startswith(continuation):
            command += "\n" + block[at][len(continuation):]
            at += 1
        shown = []
        while at < len(block) and not block[at].startswith(prompt):
            shown.append(block[at])
            at += 1
        while shown and shown[-1] == "":
            shown.pop()
        steps.append((command, shown))
    return steps


def compare(what, shown, printed, failures):
    if printed != shown:
        diff = "\n".join(difflib.unified_diff(shown, printed, "README", "printed", lineterm=""))
        failures.append(f"{what}\n{diff}")


def lines(text):
    return text.rstrip("\n").split("\n") if text.strip("\n") else []


def run_shell(block, work, environment, failures):
    for command, shown in transcript(block, "$ "):
        result = subprocess.run(["bash", "-c", command], cwd=work, env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, timeout=600)
        compare(f"$ {command}", shown, lines(result.stdout), failures)


def run_r(block, work, environment, rscript, failures):
    steps = transcript(block, "> ", "+ ")
    # Rscript prints the value of each expression as the console would.
    script = "\n".join(command for command, _ in steps)
    result = subprocess.run([rscript, "-e", script], cwd=work, env=environment, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, timeout=600)
    compare(f"R: {script}", [line for _, shown in steps for line in shown], lines(result.stdout), failures)


# Each statement is compiled as the interactive prompt compiles it, so that
# the value of an expression is printed.
PYTHON_SESSION = """
import sys
for statement in sys.stdin.read().split("\\0"):
    exec(compile(statement, "<stdin>", "single"))
"""


def run_python(block, work, environment, python, failures):
    steps = transcript(block, ">>> ", "... ")
    result = subprocess.run([python, "-c", PYTHON_SESSION], cwd=work, env=environment,
                            input="\0".join(command for command, _ in steps), stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, timeout=600)
    compare("Python: " + "; ".join(command for command, _ in steps),
            [line for _, shown in steps for line in shown], lines(result.stdout), failures)


def check_links(readme, source):
    """Every link of the README leads to a file of the source tree, and one
    into a guide to an anchor that the guide has."""
    failures = []
    for target in re.findall(r"\]\(([^)]+)\)", readme):
        path, _, anchor = target.partition("#")
        if re.match(r"^[a-z]+:", path):
            failures.append(f"a link leaves the source tree: {target}")
            continue
        file = os.path.join(source, path)
        if not os.path.isfile(file):
            failures.append(f"a link leads to no file: {target}")
        elif anchor:
            with open(file, encoding="utf-8") as html:
                if f'id="{anchor}"' not in html.read():
                    failures.append(f"a link leads to no anchor: {target}")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("readme")
    parser.add_argument("work")
    parser.add_argument("bin_dirs", nargs="+")
    parser.add_argument("--r")
    parser.add_argument("--python")
    arguments = parser.parse_args()

    source = os.path.dirname(os.path.abspath(arguments.readme))
    shutil.rmtree(arguments.work, ignore_errors=True)
    os.makedirs(arguments.work)
    # The examples name the records of the source tree as a checkout has them.
    os.symlink(os.path.join(source, "examples"), os.path.join(arguments.work, "examples"))

    environment = dict(os.environ)
    environment["PATH"] = os.pathsep.join([os.path.abspath(folder) for folder in arguments.bin_dirs]
                                          + [environment.get("PATH", "")])
    # Tools such as sort and awk then behave the same on every machine.
    environment["LC_ALL"] = "C.UTF-8"

    with open(arguments.readme, encoding="utf-8") as file:
        readme = file.read()
    failures, ran = check_links(readme, source), 0
    for block in blocks(readme):
        first = block[0]
        if prompt_of(first) == "$ " and any("sbatch " in line for line in block):
            print("skipped, needs a cluster scheduler: " + first)
        elif prompt_of(first) == "$ ":
            run_shell(block, arguments.work, environment, failures)
            ran += 1
        elif prompt_of(first) == ">>> ":
            if arguments.python:
                run_python(block, arguments.work, environment, arguments.python, failures)
                ran += 1
            else:
                print("skipped, no Python given: " + first)
        elif prompt_of(first) == "> ":
            if arguments.r:
                run_r(block, arguments.work, environment, arguments.r, failures)
                ran += 1
            else:
                print("skipped, no R given: " + first)
    if ran == 0:
        failures.append("the README shows no transcript")
    for failure in failures:
        print("FAIL: " + failure)
    print(f"{ran} transcripts run, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
