// What assistive technology is told beyond the toolkit's defaults. The
// window lists its controls in the table's reading order. A picture
// control with an accessible name is a push button of that name, pressed
// like a left click. A pick-only list is
// named by its accessible name, its caption, on every platform, while its
// selected item stays its value (on Linux the toolkit would name it by the
// selected item). Call before the window is shown; later calls do nothing.
#pragma once

void InstallAccessibility();
