// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view's menu items on the main window: "Tilpass visningen" and the check item "Lik skala på
// aksene", appended to "Innstillinger".

class GraphWindow;

void ConnectNavigation(GraphWindow& window);
