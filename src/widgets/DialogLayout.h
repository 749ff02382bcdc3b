// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks of the input dialogs, whose geometry is given in twips.

#include "platform/Colour.h"

#include <QFont>
#include <QString>

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Surface;

// The dialogs' sans font ("MS Sans Serif", mapped by fontconfig).
QFont DialogFont(double points);

// A fixed-size modeless dialog without minimise and maximise buttons, with a client area in twips;
// its buttons and check boxes get underlined letters when it is shown.
enum class CloseButton { Shown, Hidden };
void MakeFixedDialog(QDialog& dialog, const QString& caption, int widthTwips, int heightTwips, CloseButton close);

// A text box with the name a screen reader says for it, such as its caption's text.
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height, double points);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                        double points);
QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                        double points);
// A label sized to its caption, its top left corner at the given place.
QLabel* MakeCaption(QWidget* parent, const QString& caption, int left, int top, double points);

// Two lines 20 twips apart, the dark one above: an etched separator.
void DrawEtchedLine(Surface& surface, double left, double right, double top, Colour dark, Colour light);
