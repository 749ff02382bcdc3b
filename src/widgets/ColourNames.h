// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours in words, for a screen reader: the name of the nearest of a few everyday colours.

#include "platform/Colour.h"

#include <QString>

QString ColourName(Colour colour);
