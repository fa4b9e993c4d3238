// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "Studies/Replicates.h"

namespace Ecoform {
class TDialogs;
}

namespace StudyWindow {

class TReplicatesEdit;

// How many replicates of the document's run: 1000 unless told otherwise.
class TReplicatesDialog : public QDialog {
    Q_OBJECT
public:
    TReplicatesDialog(const Studies::TStudyForm &form, bool varied, Ecoform::TDialogs &dialogs,
                      QWidget *parent = nullptr);

    TReplicatesEdit *Replicates() const { return m_replicates; }
    // Empty while the replicates are not a count the study takes.
    std::optional<Studies::TReplicatesSettings> Settings() const;

    void accept() override;

private:
    Studies::TStudyForm m_form;
    Ecoform::TDialogs &m_dialogs;
    TReplicatesEdit *m_replicates;
};

} // namespace StudyWindow
