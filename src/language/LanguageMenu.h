// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Språk" under "Innstillinger": Bokmål, Nynorsk and English, each named in its own language.
// The choice is remembered and takes effect at once.

class GraphWindow;

void ConnectLanguageMenu(GraphWindow& window);
