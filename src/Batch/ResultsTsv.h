// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "Ecoform/form/TEcoDocument.h"

namespace Batch {

// The results as a table that R and pandas read as it stands: the run's
// settings and summary as leading "#" lines, then the header and one row
// per generation, TAB between columns, LF at line ends, each stored value
// as the shortest text that reads back to the same double and the
// infinite-size marker as Inf. The runs after the first add their summary
// lines and their rows to the same table, t starting again at 0.
class TResultsTsv {
public:
    TResultsTsv(std::ostream &out, std::optional<std::string> file) : m_out(out), m_file(std::move(file)) {}

    // One run's rows, generations 0 .. generations; run counts from 1.
    void Write(const Ecoform::TEcoDocument &document, int generations, int run);

private:
    void WriteSettings(const Ecoform::TEcoDocument &document);

    std::ostream &m_out;
    std::optional<std::string> m_file;
    bool m_headerWritten = false;
};

} // namespace Batch
