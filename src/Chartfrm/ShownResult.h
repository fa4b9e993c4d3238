// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;

namespace Chartfrm {

struct ExportPlace;

// A result a window shows, a chart or a table: what the window's Export,
// Print and Copy act on, whichever it is.
class ShownResult {
public:
    virtual ~ShownResult() = default;

    // What it is called after the name of what it belongs to: a chart's
    // title, a table's page.
    virtual QString Title() const = 0;
    // Asks where, and for a picture how large, and writes the file; the
    // name offered is the place's followed by the title.
    virtual void Export(const ExportPlace &place) const = 0;
    // False when the printer could not be started.
    virtual bool Print(QPrinter &printer) const = 0;
    virtual void Copy() const = 0;
};

} // namespace Chartfrm
