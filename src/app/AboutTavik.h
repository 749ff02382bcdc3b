// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Om Tavik": the program's version, its licence and the Qt it runs on.

class GraphWindow;

// Appends "Om Tavik" to the "Hjelpemidler" menu; it shows the facts in a message.
void ConnectAboutTavik(GraphWindow& window);
