// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hint.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace Ecoform {

namespace {

class TDisabledItemHints : public QObject {
public:
    explicit TDisabledItemHints(QMenu *menu) : QObject(menu), m_menu(menu) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_menu && event->type() == QEvent::MouseMove) {
            QAction *item = m_menu->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            if (item && !item->isEnabled() && !item->isSeparator())
                item->showStatusText(OpenedFrom());
        }
        return false;
    }

private:
    // The status tip travels up from the widget that opened the menu (the
    // menu bar) to its window; from the menu itself it would go nowhere.
    QObject *OpenedFrom() const
    {
        for (QObject *owner : m_menu->menuAction()->associatedObjects())
            if (owner != m_menu && qobject_cast<QWidget *>(owner))
                return owner;
        return m_menu->parent();
    }

    QMenu *m_menu;
};

} // namespace

void SetHint(QWidget *control, const QString &hint)
{
    control->setToolTip(hint);
    control->setStatusTip(hint);
    control->setAccessibleDescription(hint);
}

void SetHint(QAction *item, const QString &hint)
{
    item->setToolTip(hint);
    item->setStatusTip(hint);
}

void ShowHintsOfDisabledItems(QMenu *menu)
{
    menu->installEventFilter(new TDisabledItemHints(menu));
}

} // namespace Ecoform
