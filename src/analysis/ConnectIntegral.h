// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Integral…" in Hjelpemidler, its dialog and its shading in every redraw.

class GraphWindow;

void ConnectIntegral(GraphWindow& window);
