// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace CommandHelp {

// What the shell offers for an argument: these words (one ending in '=' is
// followed by its value, without a space), or file and folder names; files
// whose extension is in extensions (any file when it is empty).
struct TArgumentCompletion {
    std::vector<std::string> words;
    bool files = false;
    std::vector<std::string> extensions = {};
};

// One option of a program's help: the ways to type it ("--check BOX" and
// "--clear BOX" share one; "--save=FILE" joins its argument with '='), what
// it does, command lines that use it, and what completes its argument.
struct THelpOption {
    std::vector<std::string> forms;
    std::string description;
    std::vector<std::string> examples;
    TArgumentCompletion argument = {};
};

// The one description of a command-line program, from which its --help, its
// manual page and its shell completion are all written.
struct THelpPage {
    std::string program;
    // The manual's one-line NAME.
    std::string summary;
    // Each way to call the program, after its name.
    std::vector<std::string> synopsis;
    std::vector<std::string> description;
    std::vector<THelpOption> options;
    std::string exitStatus;
    // What completes the arguments that are not options.
    TArgumentCompletion operands = {};
    // For a program whose first argument is a command: each command with
    // its operands ("replicates N"), what it does, examples, and what
    // completes its first operand.
    std::vector<THelpOption> commands = {};
};

// "Usage: " and the synopsis, as printed after a usage error.
std::string FormatUsage(const THelpPage &page);
// The usage, the description, the options and the exit status, for --help.
std::string FormatHelp(const THelpPage &page);

} // namespace CommandHelp
