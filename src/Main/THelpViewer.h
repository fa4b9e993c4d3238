// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

namespace Main {

// One window that shows either guide, opened at its first page.
class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget *owner);

    // Returns false when the guide cannot be found.
    bool ShowGuide(const QString &fileName);

    QTextBrowser *Browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};

} // namespace Main
