// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ecoform/form/FormControls.h"

#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace Ecoform {

struct TSharedFileItems;

// The three areas of the document window. Each builder names every control
// after its name in the form and hands back typed handles to the ones the
// window binds.

// The tool bar across the top: ten buttons and the three phi panels. A button
// shows the action of its menu item, taken from actions or from the frame's
// shared File items; a button without a menu item gets an action of its own
// in actions, owned by parent.
struct TSpeedPanel {
    QWidget *panel = nullptr;
    std::array<QLabel *, 3> phiPanels{};
};
TSpeedPanel BuildSpeedPanel(QWidget *parent, std::array<QAction *, CommandCount> &actions,
                            const TSharedFileItems &shared);

// The left half: the base values, the mode boxes, Run, Reset and Help, and
// the cyclic and stochastic panels.
struct TParameterForm {
    QWidget *form = nullptr;
    std::array<QLineEdit *, EditCount> edits{};
    std::array<QCheckBox *, CheckCount> checks{};
    QWidget *cyclePanel = nullptr;
    QWidget *stochasticPanel = nullptr;
    QLabel *timeCaption = nullptr;
    QPushButton *run = nullptr;
    QPushButton *reset = nullptr;
    QPushButton *help = nullptr;
};
TParameterForm BuildParameterForm(QWidget *parent);

// The right half: the "Results" caption bar, the memo, the summary bar and
// the note under it.
struct TResultsSide {
    QWidget *side = nullptr;
    QLabel *outputPanel = nullptr;
    QPlainTextEdit *dataOutput = nullptr;
    QWidget *meansPanel = nullptr;
    std::array<QLabel *, 3> summaries{};
    QLabel *sizesNote = nullptr;
};
TResultsSide BuildResultsSide(QWidget *parent);

} // namespace Ecoform
