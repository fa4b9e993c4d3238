#pragma once

class QMdiArea;

namespace Main {

// Stacks the open child windows one above another, each as wide as the
// area, in the order they were created.
void TileHorizontally(QMdiArea &area);

// Lines the minimized child windows up along the bottom of the area, left
// to right, in the order they were created.
void ArrangeIcons(QMdiArea &area);

} // namespace Main
