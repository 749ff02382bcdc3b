// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a redraw draws after the axes.

// Everything, only the curves, only the points, or nothing more.
enum class Hva { alt, funksjoner, punkter, aksene };
