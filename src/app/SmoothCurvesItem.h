// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Glatte kurver" in "Innstillinger": a switch, remembered between runs, that draws every curve
// smooth; the window redraws when it changes.

class GraphWindow;

void ConnectSmoothCurves(GraphWindow& window);
