// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives every caption on the screen anew in the language now in use: window titles, labels,
// buttons, group boxes, the items of drop-down lists and menu items whose text came from
// Tavik::tr. Texts the user typed and texts that are no translation (numbers, file names) are left
// as they are. A caption made with %1 from a translated text is no such text: its widget writes it
// anew on QEvent::LanguageChange.

void RetranslateCaptions();
