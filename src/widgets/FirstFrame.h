// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's first frame: what need not hold up the first sight of the window is done after it.

#include <functional>

class QWidget;

// Runs work once, as soon as the window has painted and shown its first frame.
void AfterFirstFrame(QWidget& window, std::function<void()> work);

// A hook for measuring start-up, off unless asked for: with TAVIK_END_AT_FIRST_FRAME set in the
// environment, the process ends (status 0, nothing cleaned up) as soon as the window has painted and
// shown its first frame. The start-up benchmark starts the program this way and times it.
void EndAtFirstFrameIfAsked(QWidget& window);
