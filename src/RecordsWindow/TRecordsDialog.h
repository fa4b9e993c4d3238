// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "Records/RecordsImport.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace Ecoform {
class TDialogs;
class TFileSystem;
} // namespace Ecoform

namespace RecordsWindow {

// File > Import Field Records...: the breeders file, the offspring file, the
// seasons to use (those the breeders file names, all checked at first), the
// bootstrap and whether bad rows are left out.
class TRecordsDialog : public QDialog {
    Q_OBJECT
public:
    TRecordsDialog(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &files, QWidget *parent = nullptr);

    // The import the dialog describes; every season when all are checked.
    Records::TRecordsRequest Request() const;

    QLineEdit *BreedersEdit() const { return m_breeders; }
    QLineEdit *OffspringEdit() const { return m_offspring; }
    QListWidget *SeasonsList() const { return m_seasons; }

private:
    void Browse(QLineEdit *edit, const QString &title);
    // The seasons of the breeders file named, as far as it can be read.
    void ListSeasons();
    std::vector<std::string> CheckedSeasons() const;

    Ecoform::TDialogs &m_dialogs;
    Ecoform::TFileSystem &m_files;
    QLineEdit *m_breeders;
    QLineEdit *m_offspring;
    QListWidget *m_seasons;
    QSpinBox *m_resamples;
    QLineEdit *m_seed;
    QCheckBox *m_skipBadRows;
};

} // namespace RecordsWindow
