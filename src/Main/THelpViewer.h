// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

namespace Main {

// One window that shows either guide, opened at its first page or at a
// section.
class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget *owner);

    // Returns false when the guide cannot be found.
    bool ShowGuide(const QString &fileName, const QString &section = {});

    QTextBrowser *Browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};

} // namespace Main
