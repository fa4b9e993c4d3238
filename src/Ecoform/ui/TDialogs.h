// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;

namespace Ecoform {

// Every modal dialog of the program (message boxes, file, font and printer
// dialogs, the About box) is shown through this one call, so that a test
// can answer a dialog instead of a person and no test waits on a modal box.
class TDialogs {
public:
    virtual ~TDialogs() = default;

    // Shows the dialog modally and returns its result, as QDialog::exec does
    // (a QMessageBox returns the standard button chosen).
    virtual int Exec(QDialog &dialog) = 0;
};

// The real thing: the dialog waits for the person at the screen.
class TModalDialogs : public TDialogs {
public:
    int Exec(QDialog &dialog) override;
};

} // namespace Ecoform
