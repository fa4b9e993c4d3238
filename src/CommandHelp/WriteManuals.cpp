// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteManuals.h"

#include <fstream>
#include <string>

#include "BashCompletion.h"
#include "ManPage.h"

namespace CommandHelp {

int WriteManuals(const std::vector<std::string_view> &arguments, const THelpPage &page, std::ostream &errors)
{
    std::string text;
    // The mode comes first and OUTPUT second in both forms. Five arguments are the least for a
    // manual, which also keeps begin() + 5 within range; with exactly five, seeAlso is empty.
    if (arguments.size() >= 5 && arguments[0] == "man") {
        const TManualLinks links{{arguments.begin() + 5, arguments.end()}, std::string(arguments[4])};
        text = FormatManPage(page, arguments[2], arguments[3], links);
    } else if (arguments.size() == 2 && arguments[0] == "bash-completion") {
        text = FormatBashCompletion(page);
    } else {
        errors << "Usage: " << page.program << "-manuals man OUTPUT VERSION DATE GUIDE_PATH [SEE_ALSO...]\n"
               << "       " << page.program << "-manuals bash-completion OUTPUT\n";
        return 2;
    }
    // The text is complete before the file is opened, so wrong arguments leave an existing OUTPUT
    // untouched.
    std::ofstream output{std::string(arguments[1])};
    output << text;
    // Closing flushes the buffer, so the one test below covers opening, writing and the last
    // flush.
    output.close();
    if (!output) {
        errors << "cannot write " << arguments[1] << "\n";
        return 1;
    }
    return 0;
}

} // namespace CommandHelp
