// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The redraw's steps that draw what the dialogs hold: the curves of f, g and h and the points,
// read from the dialogs' fields and drawn with the drawing parts on the window's surface.

class Hovedvindu;
class QLineEdit;

// Sets a sample-count field that holds no usable count to the count drawn.
void ShowUsableSampleCount(QLineEdit& antPlott);

// Draws the curves of f, g and h on the window's surface, then sets its DrawWidth back to 1.
void TegnFunksjon(Hovedvindu& main);

// The points of the point dialog on the main window, with their labels captioned and placed.
void TegnPunkter(Hovedvindu& main);
