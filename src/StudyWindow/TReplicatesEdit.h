// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <optional>

namespace Ecoform {
class TDialogs;
}

namespace StudyWindow {

// The replicates of a study as typed. A spin box would put the last count
// back over a zero or an empty edit and cut a long count short; this edit
// keeps what was typed, and the dialog that holds it refuses a count out of
// 1 to MaxReplicates on OK, for the person to put right.
class TReplicatesEdit : public QLineEdit {
    Q_OBJECT
public:
    TReplicatesEdit(int count, QWidget *parent);

    // Empty for a text that is not a count the studies take.
    std::optional<int> Count() const;
    void SetCount(int count);
    // False, after the range message and with the text selected here to be
    // typed over, for a text that is not a count the studies take.
    bool CheckCount(Ecoform::TDialogs &dialogs);
};

// What a text that is not a count the studies take is told.
QString ReplicatesRangeMessage();

} // namespace StudyWindow
