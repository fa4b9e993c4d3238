// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

#include "Studies/RecordsResamples.h"

class QAction;
class QMenu;

namespace Ecoform {
class TDialogs;
class TEcoChild;
} // namespace Ecoform

namespace StudyWindow {

class TStudyWindowHost;

// A document window's Study menu. Its items are available whenever Run is,
// and each takes the form as Run would: after the exit checks Run completes.
class TStudyMenu : public QObject {
    Q_OBJECT
public:
    // A document typed from field records comes with the resamples of
    // their bootstrap, which its uncertainty studies are offered.
    TStudyMenu(Ecoform::TEcoChild &document, Ecoform::TDialogs &dialogs, TStudyWindowHost &host,
               std::shared_ptr<const Studies::TRecordsResamples> imported = {});

    QMenu *Menu() const { return m_menu; }
    QAction *ReplicatesItem() const { return m_replicates; }
    QAction *SweepItem() const { return m_sweep; }
    QAction *SensitivityItem() const { return m_sensitivity; }
    QAction *GroupsItem() const { return m_groups; }
    QAction *UncertaintyItem() const { return m_uncertainty; }

    void StartReplicates();
    void StartSweep();
    void StartSensitivity();
    void StartGroupsNeeded();
    void StartUncertainty();

private:
    void FollowRun();

    Ecoform::TEcoChild &m_document;
    Ecoform::TDialogs &m_dialogs;
    TStudyWindowHost &m_host;
    std::shared_ptr<const Studies::TRecordsResamples> m_imported;
    QMenu *m_menu;
    QAction *m_replicates, *m_sweep, *m_sensitivity, *m_groups, *m_uncertainty;
};

} // namespace StudyWindow
