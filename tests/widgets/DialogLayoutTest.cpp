// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "widgets/ColourSwatch.h"
#include "dialogs/FInput.h"
#include "files/HenteForm.h"
#include "files/LagreForm.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "print/SkriverDialog.h"
#include "dialogs/XYInput.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

// This lets googletest print a QRect in a failed EXPECT_EQ, as x,y then width x height, so
// QRect(10, 20, 30, 40) reads as "10,20 30x40".
void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

// A control and its rectangle in twips as the layout gives it.
struct Placed {
    const QWidget* control;
    // This rectangle is given in twips, not pixels; TwipsRect converts it before it is compared
    // with the control's geometry.
    QRect twips;
};

// A dialog's client area and controls in twips. Captions size themselves to their text and are
// left out of the table; the checks of the whole dialog cover them too. Controls may overlap
// only where one is meant to stand on another: a backing (a white shape or a group frame)
// carries the controls that lie wholly within it, and a crossing is a pair that overlaps as
// well, such as a rule across other rules.
struct Layout {
    // The width and height are in twips; each is converted by Twips and must equal the size of the
    // shown dialog.
    QSize client;
    std::vector<Placed> placed;
    std::vector<const QWidget*> backings = {};
    std::vector<std::pair<const QWidget*, const QWidget*>> crossings = {};
};

// The result is the class name, then the words in quotes, then the rectangle in pixels. A group
// frame's words are its title property, and other controls are asked for text. A control with
// neither property shows empty quotes.
std::string Describe(const QWidget* control)
{
    const char* text = qobject_cast<const QGroupBox*>(control) ? "title" : "text";
    std::ostringstream out;
    out << control->metaObject()->className() << " \"" << control->property(text).toString().toStdString() << "\" at ";
    PrintTo(control->geometry(), &out);
    return out.str();
}

// The pair counts in either order. A backing covers the overlap only when it holds the other
// control whole; a control crossing a backing's edge needs a crossing entry.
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

// A label's room is its contents rectangle, inside frame and margins. A group's room is the
// style's title rectangle cut to the group's own rectangle. Check boxes and radio buttons are
// measured beside their indicator, and other buttons by their push-button contents. Any other
// control yields nothing and gets no text check.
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

// The rectangles of the table, and for every control of the dialog: inside the client area, no
// overlap that is not meant, and room for its whole text in its font.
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
    // Only the dialog's direct children are checked for lying inside it, for overlap and for text
    // room. Widgets nested inside another widget are not looked at, and each pair is compared
    // once, with j starting after i.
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
            // horizontalAdvance measures the text as it stands, so an ampersand mark is counted
            // with its own width.
            EXPECT_GE(room->width, QFontMetrics(control->font()).horizontalAdvance(room->text))
                << Describe(control) << " clips its text";
        }
    }
}

// This returns the first group in findChildren's order whose title matches exactly, searching at
// any depth; the tests below stop on a null result.
const QGroupBox* Group(const QDialog& dialog, const QString& title)
{
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->title() == title)
            return group;
    return nullptr;
}

}  // namespace

// The dialog is the one the main window builds and keeps. The table starts with the two buttons
// and gains seven controls for each of the rows of f, g and h. There are no backings or crossings,
// so any overlap fails.
TEST(DialogLayoutTest, FunctionDialog)
{
    TavikWindow main;
    FInput& d = main.fInput();
    Layout layout{{9810, 4815}, {{d.AvbrytKnappen, {7200, 4320, 1215, 375}}, {d.TegnFavX, {8640, 4320, 975, 375}}}};
    for (int k = 0; k < 3; ++k) {
        const int dy = 1460 * k;  // the rows of g and h repeat the row of f lower down
        // For h, k is 2 and dy is 2920, so its from field stands at 795 + 2920 = 3715. Only f's
        // formula field is 405 twips high; those of g and h are 420.
        layout.placed.insert(layout.placed.end(), {{d.FavX[k], {1080, 240 + dy, 8535, k == 0 ? 405 : 420}},
                                                   {d.FXfra[k], {1080, 795 + dy, 1095, 420}},
                                                   {d.FXtil[k], {2310, 795 + dy, 1095, 420}},
                                                   {d.AlleX[k], {3700, 840 + dy, 1335, 375}},
                                                   {d.Radianer[k], {5400, 840 + dy, 615, 375}},
                                                   {d.Strek[k], {7820, 840 + dy, 495, 375}},
                                                   {d.AntPlott[k], {8880, 840 + dy, 735, 375}}});
    }
    ExpectLayout(d, layout);
}

// Shape1 is the only backing: the x and y fields lie wholly within it. The point boxes at 1200
// twips lie below its bottom edge at 1140, so they need no overlap entry.
TEST(DialogLayoutTest, PointDialog)
{
    TavikWindow main;
    XYInput& d = main.xyInput();
    // The row rule runs from 240 to 9600 twips and starts left of Shape1 at 720, so Shape1 does
    // not hold it whole and the crossing must be listed. Line2[0] ends at 720, just where Shape1
    // begins, so the two do not intersect.
    Layout layout{{9765, 2190},
                  {{d.Shape1, {720, 135, 8910, 1005}},
                   {d.Line1, {240, 600, 9360, 15}},
                   {d.Line2[0], {705, 135, 15, 1000}},
                   {d.AlleLikKnappen, {840, 1680, 2175, 375}},
                   {d.AvbrytKnappen, {6120, 1680, 1215, 375}},
                   {d.PussUtKnappen, {7440, 1680, 1095, 375}},
                   {d.OKTegn, {8640, 1680, 975, 375}}},
                  {d.Shape1},
                  // The row rule crosses the white shape, the column rules and the top edge of
                  // the y caption's box, above its letter.
                  {{d.Line1, d.Shape1}, {d.Line1, d.Label1}}};
    for (int i = 0; i < 10; ++i) {
        const int dx = 885 * i;  // the copied columns repeat the first one to the right
        layout.placed.insert(layout.placed.end(), {{d.XPunkt[i], {870 + dx, 240, 735, 330}},
                                                   {d.YPunkt[i], {870 + dx, 720, 735, 405}},
                                                   {d.Pkt[i], {960 + dx, 1200, 255, 255}}});
        // For i = 1 the rule stands at 750 + 885 = 1635, and the x field stands at 870 + 885 =
        // 1755.
        if (i > 0)  // the copied rules stand 120 twips left of their x field
            layout.placed.push_back({d.Line2[i], {750 + dx, 135, 15, 1000}});
        // Line2[0] also gets a crossing here, although its rectangle is in the table above; every
        // column rule meets the row rule.
        layout.crossings.push_back({d.Line1, d.Line2[i]});
    }
    ExpectLayout(d, layout);
}

// There are no backings and no crossings, so every overlap between the dialog's direct children
// fails. The captions are not in the table, but they are still checked for lying inside the
// dialog, for overlap and for text room.
TEST(DialogLayoutTest, AxisDialog)
{
    TavikWindow main;
    AkseInput& d = main.akseInput();
    ExpectLayout(d, {{5430, 3540},
                     {{d.MiniX, {960, 180, 1575, 420}},
                      {d.MaksiX, {960, 720, 1575, 420}},
                      {d.MiniY, {3600, 180, 1575, 420}},
                      {d.MaksiY, {3600, 720, 1575, 420}},
                      {d.EnhetX, {1320, 1320, 1215, 420}},
                      {d.EnhetY, {3960, 1320, 1215, 420}},
                      {d.XFontSt, {1920, 1860, 615, 420}},
                      {d.YFontSt, {4560, 1860, 615, 420}},
                      {d.Hlinjer, {240, 2520, 2895, 375}},
                      {d.Vlinjer, {240, 3000, 2895, 375}},
                      {d.GlemKnappen, {3720, 2520, 1455, 375}},
                      {d.OKKnappen, {3720, 3000, 1455, 375}}}});
}

// The print dialog is built on the main window's function dialog. Its three group frames are found
// by title and serve as backings, so the fields and buttons lying wholly within a frame may
// overlap it.
TEST(DialogLayoutTest, PrintDialog)
{
    TavikWindow main;
    SkriverDialog d(main.fInput(), &main);
    const auto* placement = Group(d, QStringLiteral("Plassering og diagrammstørrelse"));
    const auto* orientation = Group(d, QStringLiteral("Papirorientering"));
    const auto* lines = Group(d, QStringLiteral("Strektykkelse, farge og stil"));
    // The test stops here if a frame is missing, because a null pointer would otherwise be read
    // for its geometry below.
    ASSERT_TRUE(placement && orientation && lines);
    Layout layout{{5880, 5535},
                  {{placement, {120, 60, 3480, 1620}},
                   {d.Cmfratopp, {1800, 330, 720, 300}},
                   {d.Cmfravenstre, {1800, 660, 720, 300}},
                   {d.Cmdiahoeyde, {1800, 990, 720, 300}},
                   {d.Cmdiabredde, {1800, 1320, 720, 300}},
                   {d.DiagramTittel, {1800, 1790, 3960, 300}},
                   {orientation, {3720, 60, 2040, 1020}},
                   {d.Staaende, {3840, 330, 1800, 300}},
                   {d.Liggende, {3840, 660, 1800, 300}},
                   {d.Farger, {3840, 1260, 1800, 300}},
                   {lines, {120, 2220, 4320, 3120}},
                   {d.Xsymbol, {3540, 2490, 480, 300}},
                   {d.Ysymbol, {3540, 2820, 480, 300}},
                   {d.BakFarge, {3090, 4830, 360, 240}},
                   {d.GlemDetKnappen, {4560, 4440, 1200, 375}},
                   {d.SkrivUtKnappen, {4560, 4920, 1200, 375}}},
                  {placement, orientation, lines}};
    const std::pair<const QLineEdit*, const ColourSwatch*> lineRows[] = {
        {d.XakseTykk, d.XakseFarge}, {d.YakseTykk, d.YakseFarge}, {d.HorTykk, d.HorFarge}, {d.VerTykk, d.VerFarge},
        {d.fxTykk, d.fxFarge},       {d.gxTykk, d.gxFarge},       {d.hxTykk, d.hxFarge}};
    for (int row = 0; row < 7; ++row) {
        // A row is 300 twips high and its swatch 240, so the swatch stands 30 twips lower and is
        // centred. For row 6 (h) the field's top is 2490 + 1980 = 4470 and the swatch's top is
        // 4500.
        const int top = 2490 + 330 * row;
        layout.placed.insert(layout.placed.end(), {{lineRows[row].first, {2520, top, 480, 300}},
                                                   {lineRows[row].second, {3090, top + 30, 360, 240}}});
    }
    ExpectLayout(d, layout);
}

TEST(DialogLayoutTest, FileDialogs)
{
    TavikWindow main;
    // The file list, drive list, folder list and cancel button stand alike in both dialogs; only
    // the cancel button's height differs, matching each dialog's own action button.
    const auto shared = [](const GraphFileDialog& d, int buttonHeight) {
        return std::vector<Placed>{{d.FilListe, {120, 100, 1935, 2040}},
                                   {d.StasjonsListe, {2200, 120, 2415, 315}},
                                   {d.KatalogListe, {2200, 690, 2415, 1440}},
                                   {d.AvbrytKnappen, {2350, 2820, 1095, buttonHeight}}};
    };
    // The callback given answers false to every call.
    LagreForm lagre(&main, [](const QString&, QWidget*) { return false; });
    // The save dialog is 3345 twips high and its buttons are 430 high, so they end at 2820 + 430 =
    // 3250.
    Layout save{{4800, 3345}, shared(lagre, 430)};
    save.placed.insert(save.placed.end(), {{lagre.LagreSom, {960, 2320, 3680, 375}},
                                           {lagre.LagreKnappen, {3560, 2820, 1095, 430}}});
    ExpectLayout(lagre, save);

    HenteForm hente(&main, [](const QString&, QWidget*) { return false; });
    // The open dialog is 90 twips lower, at 3255, and its buttons are 360 high; it also has a file
    // type list at 2835.
    Layout open{{4800, 3255}, shared(hente, 360)};
    open.placed.insert(open.placed.end(), {{hente.Aapne, {960, 2320, 3680, 375}},
                                           {hente.FilType, {960, 2835, 1215, 315}},
                                           {hente.AapneKnappen, {3560, 2820, 1095, 360}}});
    ExpectLayout(hente, open);
}
