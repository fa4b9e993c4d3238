#include "THelpViewer.h"

#include "HelpFiles.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace Main {

THelpViewer::THelpViewer(QWidget *owner) : QWidget(owner, Qt::Window), browser(new QTextBrowser(this))
{
    setObjectName("HelpViewer");
    setWindowTitle("Quillmere Help");
    browser->setObjectName("HelpBrowser");
    browser->setOpenExternalLinks(true);

    auto *navigation = new QToolBar(this);
    navigation->addAction(QIcon::fromTheme("go-previous"), "&Back", browser, &QTextBrowser::backward);
    navigation->addAction(QIcon::fromTheme("go-next"), "&Forward", browser, &QTextBrowser::forward);
    navigation->addAction(QIcon::fromTheme("go-home"), "&Contents", browser, &QTextBrowser::home);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigation);
    layout->addWidget(browser);
    resize(820, 700);
}

bool THelpViewer::ShowGuide(const QString &fileName)
{
    const QString path = HelpFilePath(fileName);
    if (path.isEmpty())
        return false;
    browser->setSource(QUrl::fromLocalFile(path));
    browser->clearHistory();
    browser->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
    return true;
}

} // namespace Main
