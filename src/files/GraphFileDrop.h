// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A graph file dropped on the window from a file manager opens in it, after the question about
// unsaved work. Only a single local file is taken.

class GraphWindow;

void AcceptDroppedGraphFiles(GraphWindow& window);
