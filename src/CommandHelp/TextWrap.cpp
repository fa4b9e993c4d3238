// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextWrap.h"

namespace CommandHelp {

namespace {

// text split at the spaces outside brackets.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    // Above zero inside brackets, where spaces belong to the word: "[--set NAME=VALUE] FILE" gives
    // two words. A stray ']' is kept as text and does not take the depth below zero.
    int depth = 0;
    for (const char c : text) {
        if (c == ' ' && depth == 0) {
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is emptied before the next word.
            word.clear();
            continue;
        }
        if (c == '[')
            ++depth;
        else if (c == ']' && depth > 0)
            --depth;
        word += c;
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

std::vector<std::string> Fill(const std::vector<std::string> &words, std::size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    for (const std::string &word : words) {
        // The 1 is the joining space. A word wider than the whole line starts a line of its own,
        // and the test for an empty line keeps a blank one from going before it.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty())
            line += ' ';
        line += word;
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

std::vector<std::string> WrapWords(std::string_view text, std::size_t width)
{
    return Fill(Words(text), width);
}

std::vector<std::string> WrapCommand(std::string_view command, std::size_t width)
{
    std::vector<std::string> words;
    bool optionOpen = false;
    for (std::string &word : Words(command)) {
        // "prog --runs 5 file" becomes "prog", "--runs 5", "file": once the option holds a space
        // it is closed and takes no second word. optionOpen is true only after a word was stored,
        // so back() is valid.
        if (optionOpen && !word.starts_with('-'))
            words.back() += ' ' + word;
        else
            words.push_back(std::move(word));
        optionOpen = words.back().starts_with('-') && words.back().find(' ') == std::string::npos;
    }
    return Fill(words, width);
}

} // namespace CommandHelp
