// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start values of the three input dialogs' fields, given at start-up and by "Tilbakestill alt".

class AkseInput;
class FInput;
class XYInput;

// Ranges "-3,5" … "10,7", units "1", both grid boxes ticked; the font-size fields are left alone.
void GiveAxisFieldsStartValues(AkseInput& dialog);
// Every slot: "Hele aksen" and "Rad" ticked, "50" intervals, no expression, range "-3,5" to
// "16,3", width 1; the colours red, green, blue.
void GiveFunctionFieldsStartValues(FInput& dialog);
// Every point: black marker, x "-3" … "6", y empty.
void GivePointFieldsStartValues(XYInput& dialog);
