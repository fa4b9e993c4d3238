// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnsweringDialogs.h"
#include "Main/ApplicationIdentity.h"
#include "Ecoform/ui/TEcoChild.h"
#include "Main/TMainForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

// A shown frame with its first document window, as the program starts,
// whose dialogs are answered by the test.
struct TUiFixture {
    TAnsweringDialogs dialogs;
    Ecoform::TProgramState program;
    Ecoform::TPosixFileSystem files;
    std::unique_ptr<Main::TMainForm> frame;

    TUiFixture()
    {
        Main::SetApplicationIdentity();
        frame = std::make_unique<Main::TMainForm>(dialogs, program, files);
        frame->OpenFirstDocument();
        frame->resize(1400, 900);
        frame->show();
        if (!QTest::qWaitForWindowActive(frame.get()))
            qFatal("the frame did not become active");
    }

    Ecoform::TEcoChild *Document() const
    {
        QMdiSubWindow *window = frame->MdiArea()->currentSubWindow();
        return window ? qobject_cast<Ecoform::TEcoChild *>(window->widget()) : nullptr;
    }

    QList<QMdiSubWindow *> Children() const { return frame->MdiArea()->subWindowList(QMdiArea::CreationOrder); }

    // Lets closed windows go, as the event loop would.
    static void Settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

template <class Control> Control *ControlOf(QWidget *window, const char *name)
{
    auto *control = window->findChild<Control *>(name);
    if (!control)
        qFatal("no control named %s", name);
    return control;
}

// A command of the window's menus, its own or one of the frame's shared File
// items that its File menu shows.
inline QAction *MenuItemOf(QWidget *window, const char *name)
{
    if (auto *own = window->findChild<QAction *>(name))
        return own;
    for (const QMenu *menu : window->findChildren<QMenu *>())
        for (QAction *item : menu->actions())
            if (item->objectName() == QLatin1String(name))
                return item;
    qFatal("no menu item named %s", name);
}

// Types the text into the edit as a person would, replacing what was there.
inline void TypeInto(QWidget *window, const char *editName, const QString &text)
{
    auto *edit = ControlOf<QLineEdit>(window, editName);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Moves the focus on to another control of the same window.
inline void FocusOn(QWidget *window, const char *controlName)
{
    ControlOf<QWidget>(window, controlName)->setFocus();
    QCoreApplication::processEvents();
}

// Answers a file dialog with a name and a type, as a person typing them would.
inline std::function<int(QDialog &)> ChooseFile(const QString &path, const QString &type = {})
{
    return [path, type](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        if (!files)
            return int(QMessageBox::No);
        files->selectFile(path);
        if (!type.isEmpty())
            files->selectNameFilter(type);
        return int(QDialog::Accepted);
    };
}

inline QStringList MemoLines(QWidget *window)
{
    return ControlOf<QPlainTextEdit>(window, "DataOutput")->toPlainText().split(u'\n');
}
