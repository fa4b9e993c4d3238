#pragma once

class QMdiArea;

namespace Main {

// Lines the minimized child windows up along the bottom of the area, left
// to right, in the order they were created.
void ArrangeIcons(QMdiArea &area);

} // namespace Main
