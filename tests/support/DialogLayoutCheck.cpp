// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogLayoutCheck.h"

#include "platform/Twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

// Googletest finds this overload by argument-dependent lookup and uses it to print a QRect in a
// failed expectation, as x,y then width x height: QRect(10, 20, 30, 40) prints as "10,20 30x40".
void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

// The result is the class name, then the words in quotes, then the rectangle in the parent's
// pixels. A group frame keeps its words in its title property, and every other control is asked
// for text. A control with no such property shows an empty pair of quotes.
std::string Describe(const QWidget* control)
{
    const char* text = qobject_cast<const QGroupBox*>(control) ? "title" : "text";
    std::ostringstream out;
    out << control->metaObject()->className() << " \"" << control->property(text).toString().toStdString() << "\" at ";
    PrintTo(control->geometry(), &out);
    return out.str();
}

// The pair counts in either order. A backing covers an overlap only when its rectangle holds the
// other control whole, so a control that pokes out past a backing's edge needs an entry among the
// crossings.
bool MeantToOverlap(const Layout& layout, const QWidget* a, const QWidget* b)
{
    for (const QWidget* backing : layout.backings)
        if ((a == backing && a->geometry().contains(b->geometry())) ||
            (b == backing && b->geometry().contains(a->geometry())))
            return true;
    const auto& c = layout.crossings;
    return std::find(c.begin(), c.end(), std::pair{a, b}) != c.end() ||
           std::find(c.begin(), c.end(), std::pair{b, a}) != c.end();
}

// The text of a caption, button, check box or group frame, and the width it is given for it.
struct TextRoom {
    QString text;
    int width;
};

// A label's room is its contents rectangle, inside its frame and margins. A group's room is the
// style's title rectangle, cut to the group's own rectangle, so a title running past the frame
// counts only its visible part. A check box or radio button is measured beside its indicator, and
// any other button by its push-button contents. Every other control has no text to check.
std::optional<TextRoom> RoomForText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return TextRoom{label->text(), label->contentsRect().width()};
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return TextRoom{group->title(), title.intersected(group->rect()).width()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                            : qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                        : QStyle::SE_PushButtonContents;
        return TextRoom{button->text(), button->style()->subElementRect(contents, &option, button).width()};
    }
    return std::nullopt;
}

// The width a control's text takes; a mnemonic's mark takes none.
int TextWidth(const QWidget* control, const QString& text)
{
    // With Qt::TextShowMnemonic the ampersand is not counted, so "&Lagre" measures as "Lagre"; a
    // text of several lines gives the width of its widest line.
    return QFontMetrics(control->font()).size(Qt::TextShowMnemonic, text).width();
}

// The controls of a scroll area's contents may lie beyond the part it shows.
bool MayReachOut(const QWidget* control)
{
    // The one widget a scroll area carries sits in the viewport that Qt names
    // qt_scrollarea_viewport, and it may be larger than that viewport. Only that widget is let
    // off; its own children are still checked against it.
    const QWidget* parent = control->parentWidget();
    return parent != nullptr && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr &&
           parent->objectName() == QStringLiteral("qt_scrollarea_viewport");
}

}  // namespace

// findChildren goes through every descendant, not just the direct children. A control that is
// hidden, itself or through a hidden parent, is skipped, and so is a separate window such as an
// open dialog.
QStringList ClippedControls(const QWidget& window)
{
    QStringList faults;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow())
            continue;
        if (!MayReachOut(control) && !control->parentWidget()->rect().contains(control->geometry()))
            faults << QString::fromStdString(Describe(control) + " reaches out of what it stands on");
        // A wrapping label is checked by height: if at its present width it needs more height than
        // it has, its last lines are cut. Its width is not checked, because wrapping breaks the
        // text across lines.
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                faults << QString::fromStdString(Describe(control) + " clips its lines");
        } else if (const auto room = RoomForText(control); room && room->width < TextWidth(control, room->text))
            faults << QString::fromStdString(Describe(control) + " clips its text");
    }
    return faults;
}

// Nothing returns early: every mismatch is added as a failure and the rest is still checked. Only
// the dialog's direct children are tested for lying inside it, for overlaps (each pair once) and
// for text room, so controls nested inside another widget are not checked here at all.
void ExpectLayout(QDialog& dialog, const Layout& layout)
{
    // The dialog is shown first, so that any layout manager has placed the controls before their
    // rectangles are read.
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(Twips(layout.client.width()), Twips(layout.client.height())));
    for (const Placed& p : layout.placed) {
        const QRect& t = p.twips;
        EXPECT_EQ(p.control->geometry(), TwipsRect(t.x(), t.y(), t.width(), t.height())) << Describe(p.control);
    }
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls[i];
        EXPECT_TRUE(dialog.rect().contains(control->geometry())) << Describe(control) << " outside the dialog";
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* other = controls[j];
            if (control->geometry().intersects(other->geometry()) && !MeantToOverlap(layout, control, other))
                ADD_FAILURE() << Describe(control) << " overlaps " << Describe(other);
        }
        if (const auto room = RoomForText(control)) {
            EXPECT_GE(room->width, TextWidth(control, room->text))
                << Describe(control) << " clips its text";
        }
    }
}

// This returns the first group in findChildren's order whose title matches exactly, mnemonic marks
// included. Groups nested at any depth are found.
const QGroupBox* Group(const QDialog& dialog, const QString& title)
{
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->title() == title)
            return group;
    return nullptr;
}
