// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis on the main window: "Spesielle punkter" and "Verditabell" appended to
// "Hjelpemidler", "Koordinater (av/på)" to "Innstillinger", and the special points' marks drawn at
// every redraw.

class GraphWindow;

void ConnectAnalysis(GraphWindow& window);
