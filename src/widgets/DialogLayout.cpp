// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DialogLayout.h"

#include "platform/Fonts.h"
#include "platform/Surface.h"
#include "platform/TextLimits.h"
#include "platform/Twips.h"
#include "widgets/Mnemonics.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Sets the font and the twips geometry and hands back the same pointer, still typed as the
// concrete control, so callers can chain on it.
template <class Control>
Control* Place(Control* control, int left, int top, int width, int height, double points)
{
    control->setFont(DialogFont(points));
    control->setGeometry(TwipsRect(left, top, width, height));
    return control;
}

}  // namespace

QFont DialogFont(double points)
{
    return NamedFont(QStringLiteral("MS Sans Serif"), points);
}

void MakeFixedDialog(QDialog& dialog, const QString& caption, int widthTwips, int heightTwips, CloseButton close)
{
    dialog.setWindowTitle(caption);
    // CustomizeWindowHint with only the title hint drops the minimise and maximise buttons. The
    // close button is added only when asked for.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (close == CloseButton::Shown)
        flags |= Qt::WindowCloseButtonHint;
    dialog.setWindowFlags(flags);
    dialog.setModal(false);
    // The size is fixed from twips converted to pixels, so the user cannot resize the dialog.
    dialog.setFixedSize(Twips(widthTwips), Twips(heightTwips));
    // Installs the watcher that gives buttons their underlined letters at each show and language
    // change.
    KeepMnemonics(dialog);
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height, double points)
{
    QLineEdit* box = Place(new QLineEdit(parent), left, top, width, height, points);
    box->setAccessibleName(name);
    // Caps what can be typed at LongestText characters.
    box->setMaxLength(LongestText);
    return box;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                        double points)
{
    return Place(new QCheckBox(caption, parent), left, top, width, height, points);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                        double points)
{
    auto* button = Place(new QPushButton(caption, parent), left, top, width, height, points);
    // Push buttons in a QDialog are auto-default; turning that off keeps Enter from pressing
    // whichever button last had focus.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeCaption(QWidget* parent, const QString& caption, int left, int top, double points)
{
    auto* label = new QLabel(caption, parent);
    // The font must be set before adjustSize, which sizes the label to its text in the current
    // font.
    label->setFont(DialogFont(points));
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

void DrawEtchedLine(Surface& surface, double left, double right, double top, Colour dark, Colour light)
{
    // The light line lies 20 twips below the dark one; together they read as an etched groove.
    surface.Line(left, top, right, top, dark);
    surface.Line(left, top + 20, right, top + 20, light);
}
