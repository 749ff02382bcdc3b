// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The longest text a text box of the program holds, and a graph file keeps: far beyond the longest
// expression a pupil types, and never cut where a file carries it.

constexpr int LongestText = 100000;
