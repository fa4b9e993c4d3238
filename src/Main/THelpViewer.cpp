// SPDX-License-Identifier: GPL-3.0-or-later
#include "THelpViewer.h"

#include "HelpFiles.h"

#include <QAction>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace Main {

// Shows a guide in a window of its own, with a browser and a small navigation bar. The constructor
// builds the window once, and ShowGuide can then be called again and again to load a guide, go to
// a section and bring the window to the front.
THelpViewer::THelpViewer(QWidget *owner) : QWidget(owner, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName("HelpViewer");
    setWindowTitle("Quillmere Help");
    m_browser->setObjectName("HelpBrowser");
    m_browser->setOpenExternalLinks(true);

    auto *navigation = new QToolBar(this);
    navigation->addAction(QIcon::fromTheme("go-previous"), "&Back", m_browser, &QTextBrowser::backward);
    navigation->addAction(QIcon::fromTheme("go-next"), "&Forward", m_browser, &QTextBrowser::forward);
    navigation->addAction(QIcon::fromTheme("go-home"), "&Contents", m_browser, &QTextBrowser::home);

    // A window of its own, which no window manager may be there to close.
    auto *closing = new QAction("Close", this);
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    // setShortcuts replaces the whole list, so Escape joins the platform's keys before the call.
    closeKeys.append(QKeySequence(Qt::Key_Escape));
    closing->setShortcuts(closeKeys);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    // The action is in no menu; adding it to the window is what makes its keys work.
    addAction(closing);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigation);
    layout->addWidget(m_browser);
    resize(820, 700);
}

bool THelpViewer::ShowGuide(const QString &fileName, const QString &section)
{
    const QString path = HelpFilePath(fileName);
    if (path.isEmpty())
        return false;
    m_browser->setSource(QUrl::fromLocalFile(path));
    // Cleared after loading, so that Back does not lead to the guide shown before.
    m_browser->clearHistory();
    // A guide that is already loaded may still be scrolled down; go to the top first, then to the
    // section if there is one.
    m_browser->verticalScrollBar()->setValue(0);
    if (!section.isEmpty())
        m_browser->scrollToAnchor(section);
    show();
    // The window may already be open behind another.
    raise();
    activateWindow();
    return true;
}

} // namespace Main
