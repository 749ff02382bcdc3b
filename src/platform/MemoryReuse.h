// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large blocks freed (a picture's pixels, a curve's samples) are kept for the next drawing instead of
// going back to the system: on a virtual machine every page asked for anew costs a fault, and those
// faults took longer than drawing the picture.

// Call once, at the start of the program.
void ReuseFreedMemory();
