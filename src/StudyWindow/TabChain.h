// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

namespace StudyWindow {

// Tab takes the focus through the controls in this order, which is the
// order the dialog lays them out in, whatever order they were made in.
inline void SetTabChain(const std::vector<QWidget *> &controls)
{
    QWidget *before = nullptr;
    for (QWidget *control : controls) {
        if (before)
            QWidget::setTabOrder(before, control);
        before = control;
    }
}

} // namespace StudyWindow
