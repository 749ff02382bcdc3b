// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph file's record and the graph document: the axis texts, the function and point slots, the
// marker sizes and the exercise with its labels.

#include "graph/GraphFile.h"
#include "graph/GraphContent.h"

// Everything a graph file keeps of the content.
GraphFile CollectGraphFile(const GraphContent& content);

// The content with every field of the file put back in file order (so the "Hele aksen" switch does
// not overwrite the range texts that follow it) and the view read from the axis texts. Axis texts
// that give no usable range or unit leave the view to the repair every change gets.
GraphContent ApplyGraphFile(GraphContent content, const GraphFile& file);
