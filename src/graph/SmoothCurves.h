// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Glatte kurver": whether the curves are drawn smooth, for every graph, kept between runs in the
// program's settings; off until chosen.

bool SmoothCurves();
void KeepSmoothCurves(bool on);
