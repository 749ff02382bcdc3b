#pragma once
// The program names the fonts of the system it was designed on; this maps them to their
// metric twins (fonts-liberation) for every window and surface of the process.

void SubstituteFonts();
