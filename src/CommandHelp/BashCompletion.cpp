// SPDX-License-Identifier: GPL-3.0-or-later
#include "BashCompletion.h"

#include "OptionForm.h"

namespace CommandHelp {

namespace {

// Puts the separator only between words: "-o" and "--out" joined with "|" give "-o|--out". No
// words give an empty text.
std::string Joined(const std::vector<std::string> &words, std::string_view separator)
{
    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : std::string(separator)) + word;
    return text;
}

// Text in single quotes, as the shell reads it literally.
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Replaces dashes and dots and keeps other characters: "my-tool.sh" gives "_my_tool_sh".
std::string FunctionName(std::string_view program)
{
    std::string name = "_";
    for (const char c : program)
        name += c == '-' || c == '.' ? '_' : c;
    return name;
}

// A bash pattern for a name that ends in one of the extensions, in either case.
std::string ExtensionPattern(const std::vector<std::string> &extensions)
{
    std::string pattern;
    for (const std::string &extension : extensions) {
        std::string either;
        for (const char c : extension) {
            const auto lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            const auto upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            // Only ASCII letters get a bracket pair: "7z" becomes 7[zZ], and the extensions "csv"
            // and "7z" together give *.@([cC][sS][vV]|7[zZ]).
            either += lower == upper ? std::string(1, c) : std::string{'[', lower, upper, ']'};
        }
        pattern += (pattern.empty() ? "" : "|") + either;
    }
    return "*.@(" + pattern + ")";
}

// The statements that fill COMPREPLY for the word being typed.
std::string Completing(const TArgumentCompletion &completion, const std::string &indent)
{
    // Words come first because mapfile replaces COMPREPLY, while the file loop appends to it. With
    // neither words nor files the result is empty, and the word gets no suggestions.
    std::string body;
    if (!completion.words.empty()) {
        body += indent + "mapfile -t COMPREPLY < <(compgen -W " + Quoted(Joined(completion.words, " "))
                + " -- \"$current\")\n";
        for (const std::string &word : completion.words)
            if (word.ends_with('=')) {
                // A word ending in "=" is followed directly by its value, so bash must not add a
                // space. The option covers the whole completion, so one such word is enough.
                body += indent + "compopt -o nospace 2>/dev/null\n";
                break;
            }
    }
    if (completion.files) {
        // Makes bash treat the results as file names, adding a slash to folders and quoting
        // special characters.
        body += indent + "compopt -o filenames 2>/dev/null\n";
        // Folders always, so that the user can walk down to the file.
        const std::string wanted = completion.extensions.empty()
                                       ? std::string()
                                       : "[[ -d $name || $name == " + ExtensionPattern(completion.extensions) + " ]] && ";
        body += indent + "local name\n";
        body += indent + "while IFS= read -r name; do\n";
        body += indent + "    " + wanted + "COMPREPLY+=(\"$name\")\n";
        // Process substitution keeps the loop in the current shell; at the end of a pipe, the
        // additions to COMPREPLY would be lost with the subshell.
        body += indent + "done < <(compgen -f -- \"$current\")\n";
    }
    return body;
}

} // namespace

std::string FormatBashCompletion(const THelpPage &page)
{
    std::vector<std::string> typed;
    std::string arms;
    // A command's first operand completes as an option's argument does.
    std::vector<std::string> commandWords;
    for (const THelpOption &command : page.commands) {
        // Only the first form of a command is used, so each command must have at least one.
        const TOptionForm split = SplitOptionForm(command.forms.front());
        commandWords.push_back(split.typed);
        if (!split.argument.empty())
            arms += "    " + split.typed + ")\n" + Completing(command.argument, "        ") + "        return 0 ;;\n";
    }
    for (const THelpOption &option : page.options) {
        std::vector<std::string> takingArgument;
        for (const std::string &form : option.forms) {
            const TOptionForm split = SplitOptionForm(form);
            typed.push_back(split.typed);
            // bash splits at "=", so "--size=" never arrives as one word; the arm must match
            // "--size". A form whose argument is a separate word is matched as it stands.
            if (!split.argument.empty())
                takingArgument.push_back(split.separate ? split.typed : split.typed.substr(0, split.typed.size() - 1));
        }
        if (!takingArgument.empty())
            arms += "    " + Joined(takingArgument, "|") + ")\n" + Completing(option.argument, "        ")
                    + "        return 0 ;;\n";
    }

    const std::string function = FunctionName(page.program);
    std::string script = "# bash completion for " + page.program + ", written by the build from its help page.\n";
    script += function + "()\n{\n";
    script += "    local current=${COMP_WORDS[COMP_CWORD]}\n";
    script += "    local previous=${COMP_WORDS[COMP_CWORD-1]}\n";
    script += "    # bash splits --option=VALUE at the '=' into words of their own.\n";
    // For "--size=" the current word is "=" and the previous one is already "--size", so only the
    // current word is cleared. For "--size=ab" the previous word is "=", and the option lies two
    // words back.
    script += "    if [[ $current == = ]]; then\n";
    script += "        current=\n";
    script += "    elif [[ $previous == = ]] && ((COMP_CWORD >= 2)); then\n";
    script += "        previous=${COMP_WORDS[COMP_CWORD-2]}\n";
    script += "    fi\n";
    script += "    COMPREPLY=()\n";
    script += "    # After --, every word is an operand, even one that starts with -.\n";
    script += "    local word\n";
    // Looks at the words after the program name and before the current one, so a "--" still being
    // typed does not count.
    script += "    for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n";
    script += "        if [[ $word == -- ]]; then\n";
    script += Completing(page.operands, "            ");
    script += "            return 0\n";
    script += "        fi\n";
    script += "    done\n";
    // Comes before the test for a leading dash, so an option's argument is completed as such even
    // when it starts with one.
    if (!arms.empty())
        script += "    case $previous in\n" + arms + "    esac\n";
    script += "    if [[ $current == -* ]]; then\n";
    script += "        mapfile -t COMPREPLY < <(compgen -W " + Quoted(Joined(typed, " ")) + " -- \"$current\")\n";
    // With several candidates left the user is still choosing, so the space is held back only for
    // a single one ending in "=".
    script += "        [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null\n";
    script += "        return 0\n";
    script += "    fi\n";
    if (!commandWords.empty()) {
        // A command is offered only as the first word. One that starts with a dash has already
        // been handled as an option above.
        script += "    if ((COMP_CWORD == 1)); then\n";
        script += Completing({commandWords}, "        ");
        script += "        return 0\n";
        script += "    fi\n";
    }
    // Reached when no earlier branch has returned, so the word is completed as an operand.
    script += Completing(page.operands, "    ");
    script += "    return 0\n";
    script += "}\n";
    script += "complete -F " + function + " " + page.program + "\n";
    return script;
}

} // namespace CommandHelp
