// SPDX-License-Identifier: GPL-3.0-or-later
#include "TReplicatesEdit.h"

#include "StudyNumber.h"

#include "Ecoform/ui/MessageBoxes.h"
#include "Studies/Replicates.h"

namespace StudyWindow {

QString ReplicatesRangeMessage()
{
    // As the document window words a value out of its range.
    return "Not a Valid Number.  Replicates must be a whole number from 1 to " + CountText(Studies::MaxReplicates);
}

TReplicatesEdit::TReplicatesEdit(int count, QWidget *parent) : QLineEdit(parent)
{
    setObjectName("ReplicatesEdit");
    SetCount(count);
}

std::optional<int> TReplicatesEdit::Count() const
{
    // Read back as CountText writes it, separators or none.
    bool read = false;
    const int count = CountLocale().toInt(text().trimmed(), &read);
    if (!read || count < 1 || count > Studies::MaxReplicates)
        return std::nullopt;
    return count;
}

void TReplicatesEdit::SetCount(int count)
{
    setText(CountText(static_cast<unsigned long long>(count)));
}

bool TReplicatesEdit::CheckCount(Ecoform::TDialogs &dialogs)
{
    if (Count())
        return true;
    Ecoform::ShowRangeBox(dialogs, window(), ReplicatesRangeMessage());
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

} // namespace StudyWindow
