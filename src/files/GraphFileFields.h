// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph file's record and the program's fields: the dialogs' texts, check boxes and sample
// boxes, the marker sizes, and the exercise controls on the main window.

#include "files/GraphFile.h"

class Hovedvindu;

// Everything a graph file keeps, as it stands now.
GraphFile CollectGraphFile(Hovedvindu& main);

// Puts every field back in file order (so the "Hele aksen" reaction is overwritten by the range
// texts that follow it), carries the axis texts into the graph state, redraws everything, and
// then places the exercise's controls, whose positions are in the scale of the file's ranges.
// Axis texts that give no usable range or unit leave the graph state to the axis drawing's
// own replacement, as any other range it cannot draw.
void ApplyGraphFile(Hovedvindu& main, const GraphFile& file);
