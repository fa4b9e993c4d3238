// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopHelp.h"

namespace Main {

// Holds the command's help as data and answers the information options from it.
// InformationRequested scans the arguments and returns either the formatted page or the version
// line; an empty result lets the program start. The page describes behaviour that lives elsewhere,
// so a new option or file type has to be added to its text as well.
CommandHelp::THelpPage DesktopHelpPage()
{
    // The fields are filled by position, so their order must match that of THelpPage.
    return {
        "quillmere",
        "population genetics of animals that breed in social groups",
        {"[--no-settings] [FILE]...", "--help | --version"},
        {"Opens the desktop program's main window with a new document, then each FILE as File Open opens it, by "
         "its extension: .BAS (base values), .ECO (all values), .TAB (a results table), .CHF (a chart) or .tsv (a "
         "study, as quillmere-study or a study window's Save writes it, opened in a study window; a .tsv file "
         "without a study's first line opens as a document). A file that "
         "cannot be read is reported, and the others still open.",
         "Between one start and the next the program remembers the files opened last (File, Reopen), the main "
         "window's place and size, the folder of the last Open or Save, the Print Setup choice and the files of the "
         "last Import Field Records, in "
         "~/.config/quillmere/quillmere.conf, or $XDG_CONFIG_HOME/quillmere/quillmere.conf when XDG_CONFIG_HOME is "
         "set.",
         "The options that every Qt program takes, such as -platform offscreen, are taken too."},
        {
            {{"--no-settings"},
             "start with nothing remembered, and remember nothing of this session; the settings saved before "
             "stay as they are",
             {"quillmere --no-settings run.ECO"}},
            {{"--help"}, "show this help", {}},
            {{"--version"}, "show the version", {}},
        },
        "0 once the last window is closed; 1 an option the program does not know.",
        {{}, true, {"BAS", "ECO", "TAB", "CHF", "TSV"}},
    };
}

// The first match wins: "--version --help" gives the version only.
std::optional<std::string> InformationRequested(const std::vector<std::string_view> &arguments)
{
    for (const std::string_view argument : arguments) {
        // After "--" everything is a file name, so "quillmere -- --help" starts the program.
        if (argument == "--")
            break;
        // Only a whole argument matches; other options pass through unremarked.
        if (argument == "--help" || argument == "-h")
            return FormatHelp(DesktopHelpPage());
        if (argument == "--version" || argument == "-v")
            return "quillmere " QUILLMERE_VERSION "\n";
    }
    return std::nullopt;
}

} // namespace Main
