// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Kopier grafen": the picture on the clipboard, for pasting into a document.

#include <QString>

class GraphWindow;

// Puts the picture, at the size and in the colours the export last used, on the clipboard as
// image/png (with its resolution) and image/svg+xml. Gives the refusal, or empty on success.
QString CopyGraph(GraphWindow& window);
