// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyWindowHost.h"

#include "Ecoform/files/FileError.h"
#include "Ecoform/files/TFileSystem.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Studies/StudyFileOpening.h"
#include "TStudyChild.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <new>

namespace StudyWindow {

namespace {
// Wide enough for a chart and its table side by side; the frame fits the
// window to its area.
constexpr QSize StudyWindowSize{900, 640};
} // namespace

TStudyWindowHost::TStudyWindowHost(QMdiArea &mdiArea, Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &fileSystem,
                                   const Ecoform::TSharedFileItems &fileItems, QObject *parent)
    : QObject(parent), m_mdiArea(mdiArea), m_dialogs(dialogs), m_fileSystem(fileSystem), m_fileItems(fileItems)
{
}

// The child has no parent until ShowStudyWindow hands it to the MDI area. The runner is read here,
// so a replacement affects only windows made later.
TStudyChild *TStudyWindowHost::NewStudyChild(const QString &caption)
{
    return new TStudyChild(m_dialogs, m_fileSystem, m_fileItems, runner, caption);
}

// The signal comes after the size is set and before the window is seen, so a slot can place it
// without a visible jump. Closing the window deletes it along with the child, so a kept child
// pointer does not outlast it.
void TStudyWindowHost::ShowStudyWindow(TStudyChild *child)
{
    QMdiSubWindow *window = m_mdiArea.addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(StudyWindowSize);
    emit StudyWindowCreated(child);
    window->show();
}

// Only windows now open count: with "A" and "A -- 2" open the result is "A -- 3", and once "A --
// 2" is closed its number is given out again.
QString TStudyWindowHost::UnusedCaption(const QString &caption) const
{
    QStringList used;
    for (const QMdiSubWindow *window : m_mdiArea.subWindowList())
        used << window->windowTitle();
    QString unused = caption;
    for (int number = 2; used.contains(unused); ++number)
        unused = caption + " -- " + QString::number(number);
    return unused;
}

TStudyChild *TStudyWindowHost::StartStudy(const QString &documentCaption, TStudySettings settings)
{
    // The kind is read from settings here, before they are moved into Start.
    TStudyChild *child = NewStudyChild(UnusedCaption(documentCaption + " -- " + KindCaption(KindOf(settings))));
    ShowStudyWindow(child);
    child->Start(std::move(settings));
    return child;
}

TStudyChild *TStudyWindowHost::OpenStudyFile(const QString &name)
{
    // Filled before any window is made, so a file that fails leaves none behind. Past the catches
    // it always holds a value.
    std::optional<Studies::TStudyFile> study;
    try {
        std::string text;
        if (const int error = Studies::ReadStudyText(m_fileSystem, name.toStdString(), text))
            throw Ecoform::FileError::FromErrno(error);
        study = Studies::ReadStudyFile(text);
    } catch (const std::bad_alloc &) {
        // std::bad_alloc is itself a std::exception, so its handler must stand before the general
        // one.
        Ecoform::ShowErrorBox(m_dialogs, m_mdiArea.window(),
                              QDir::toNativeSeparators(name) + ": there is not enough memory to read this study");
        return nullptr;
    } catch (const std::exception &error) {
        Ecoform::ShowErrorBox(m_dialogs, m_mdiArea.window(),
                              QDir::toNativeSeparators(name) + ": " + QString::fromUtf8(error.what()));
        return nullptr;
    }
    // The results first, so that the window is fitted to what it shows.
    TStudyChild *child = NewStudyChild(QFileInfo(name).fileName());
    child->ShowLoaded(std::move(*study), name);
    ShowStudyWindow(child);
    return child;
}

} // namespace StudyWindow
