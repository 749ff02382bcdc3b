// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Underlined letters on a window's buttons and check boxes, so that Alt and the letter press them.
// The captions are written without marks; each time the window is shown, or its language changes,
// every caption without a mark gets one: the first letter of one of its words that no other
// control of the window has taken, else any free letter of it.

#include <QString>

class QWidget;

// Gives the window's buttons and check boxes their letters now.
void GiveMnemonics(QWidget& window);

// Gives them again at every showing of the window and after every change of its language.
void KeepMnemonics(QWidget& window);

// The caption as written, its mark taken out ("&&" stays a single "&").
QString WithoutMnemonic(const QString& caption);
