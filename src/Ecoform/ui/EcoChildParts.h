#pragma once

class QWidget;

namespace Ecoform {

// The three areas of the document window. Every control is named after its
// name in the form, so the window finds it with findChild.

// The tool bar across the top: ten buttons and the three phi panels.
QWidget *BuildSpeedPanel(QWidget *parent);

// The left half: the base values, the mode boxes, Run, Reset and Help, and
// the cyclic and stochastic panels.
QWidget *BuildParameterForm(QWidget *parent);

// The right half: the "Results" caption bar, the memo and the summary bar.
QWidget *BuildResultsSide(QWidget *parent);

} // namespace Ecoform
