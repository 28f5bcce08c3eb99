#pragma once
// What a screen reader is told beyond Qt's own (through AT-SPI on Linux): the sliders' values
// in their own units ("5.0", from 0 to 20, not 50 of 200), and the 3D view as one named
// picture rather than three nameless containers.

// Installs the program's accessibility interfaces; once, before the window is built.
void installAccessibility();
