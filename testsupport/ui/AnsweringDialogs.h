// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ecoform/ui/TDialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <functional>

// Stands in for the person at the screen: records every dialog the program
// shows and answers it at once, so no test waits on a modal box.
class TAnsweringDialogs : public Ecoform::TDialogs {
public:
    struct TSeen {
        QString objectName;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
    };

    // Answers the dialog; without one every dialog is cancelled.
    std::function<int(QDialog &)> answer;
    QList<TSeen> seen;

    int Exec(QDialog &dialog) override
    {
        TSeen record{dialog.objectName(), dialog.windowTitle(), {}, QMessageBox::NoIcon, {}};
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            record.text = box->text();
            record.icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                record.buttons << button->text();
        }
        seen.append(record);
        return answer ? answer(dialog) : QDialog::Rejected;
    }

    // The messages of the message boxes seen, in order.
    QStringList Texts() const
    {
        QStringList texts;
        for (const TSeen &record : seen)
            texts << record.text;
        return texts;
    }
};
