#pragma once
// Gives every caption on the screen anew in the language now in use: window titles, labels,
// buttons, group boxes and menu items whose text came from Tavik::tr. Texts the user typed and
// texts that are no translation (numbers, file names) are left as they are.

void RetranslateCaptions();
