// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a dialog laid out in twips: its client area and the rectangles of a table of its
// controls, and for every control: inside the client area, no overlap that is not meant, and room
// for its whole text in its font.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>
#include <utility>
#include <vector>

class QDialog;
class QGroupBox;
class QWidget;

void PrintTo(const QRect& r, std::ostream* out);

// A control and its rectangle in twips as the layout gives it.
struct Placed {
    const QWidget* control;
    QRect twips;
};

// A dialog's client area and controls in twips. Captions size themselves to their text and are
// left out of the table; the checks of the whole dialog cover them too. Controls may overlap
// only where one is meant to stand on another: a backing (a white shape or a group frame)
// carries the controls that lie wholly within it, and a crossing is a pair that overlaps as
// well, such as a rule across other rules.
struct Layout {
    QSize client;
    std::vector<Placed> placed;
    std::vector<const QWidget*> backings = {};
    std::vector<std::pair<const QWidget*, const QWidget*>> crossings = {};
};

// Shows the dialog and checks it against the layout, adding a failure for every difference.
void ExpectLayout(QDialog& dialog, const Layout& layout);

// Every way a shown window cuts a control off: a control reaching out of the widget it stands on,
// a caption, button, check box or group frame too narrow for its text. Empty when nothing is cut.
QStringList ClippedControls(const QWidget& window);

// The group frame of the dialog with the title; null when there is none.
const QGroupBox* Group(const QDialog& dialog, const QString& title);
