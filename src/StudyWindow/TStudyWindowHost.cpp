// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyWindowHost.h"

#include "Ecoform/files/FileError.h"
#include "Ecoform/files/TFileSystem.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "TStudyChild.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace StudyWindow {

namespace {
// Wide enough for a chart and its table side by side.
constexpr QSize StudyWindowSize{900, 640};
} // namespace

TStudyWindowHost::TStudyWindowHost(QMdiArea &mdiArea, Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &fileSystem,
                                   QObject *parent)
    : QObject(parent), m_mdiArea(mdiArea), m_dialogs(dialogs), m_fileSystem(fileSystem)
{
}

TStudyChild *TStudyWindowHost::CreateStudyWindow(const QString &caption)
{
    auto *child = new TStudyChild(m_dialogs, m_fileSystem, runner, caption);
    QMdiSubWindow *window = m_mdiArea.addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // In a small frame the window fits the area rather than hides its edges.
    const QSize room = m_mdiArea.viewport()->size();
    window->resize(room.isEmpty() ? StudyWindowSize : StudyWindowSize.boundedTo(room));
    emit StudyWindowCreated(child);
    window->show();
    return child;
}

TStudyChild *TStudyWindowHost::StartStudy(const QString &documentCaption, TStudySettings settings)
{
    TStudyChild *child = CreateStudyWindow(documentCaption + " -- " + KindCaption(KindOf(settings)));
    child->Start(std::move(settings));
    return child;
}

TStudyChild *TStudyWindowHost::OpenStudyFile(const QString &name)
{
    std::optional<Studies::TStudyFile> study;
    try {
        std::string text;
        if (const int error = m_fileSystem.ReadAll(name.toStdString(), text))
            throw Ecoform::FileError::FromErrno(error);
        study = Studies::ReadStudyFile(text);
    } catch (const std::exception &error) {
        Ecoform::ShowErrorBox(m_dialogs, m_mdiArea.window(),
                              QDir::toNativeSeparators(name) + ": " + QString::fromUtf8(error.what()));
        return nullptr;
    }
    TStudyChild *child = CreateStudyWindow(QFileInfo(name).fileName());
    child->ShowLoaded(std::move(*study), name);
    return child;
}

} // namespace StudyWindow
