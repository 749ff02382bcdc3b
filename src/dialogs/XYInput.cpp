// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/XYInput.h"

#include "dialogs/MarkerBox.h"
#include "graph/AxisScale.h"
#include "graph/Graph.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "widgets/DialogLayout.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace {

// The five colours a non-left click on any marker cycles through, in this order.
constexpr std::array<Colour, 5> StyleColours{Colours::Black, Colours::Red, Colours::Green, Colours::Blue,
                                             Colours::Orange};
// Smallest marker radius in twips; left clicks step through 20, 30, 40, 50, 60, then back to 20.
constexpr std::int16_t StartSize = 20;
constexpr int ColumnGap = 150;  // twips between neighbouring fields
constexpr int RuleOffset = 120;  // a vertical rule stands this far left of its x field

// A rule is a plain child widget filled black through its palette.
QWidget* MakeRule(QWidget* parent, const QRect& geometry)
{
    auto* rule = new QWidget(parent);
    rule->setGeometry(geometry);
    rule->setAutoFillBackground(true);
    rule->setPalette(QPalette(ToQColor(Colours::Black)));
    return rule;
}

// Point fields are frameless 12-point boxes.
QLineEdit* MakeField(QWidget* parent, int left, int top, int width, int height)
{
    QLineEdit* field = MakeTextBox(parent, QString(), left, top, width, height, 12);
    field->setFrame(false);
    return field;
}

// A copy of a design field, its settings taken over, placed at a new left edge.
QLineEdit* CopyField(const QLineEdit* original, int left)
{
    auto* copy = new QLineEdit(original->parentWidget());
    copy->setFrame(original->hasFrame());
    copy->setMaxLength(original->maxLength());
    copy->setFont(original->font());
    // Positions here are pixels taken from the original, so the copy has its size; callers pass a
    // pixel left edge.
    copy->setGeometry(QRect(QPoint(left, original->y()), original->size()));
    return copy;
}

QLabel* MakeRowLabel(QWidget* parent, const QString& caption, int left, int top)
{
    QLabel* label = MakeCaption(parent, caption, left, top, 20.25);
    label->setFont(NamedFont(QStringLiteral("Times New Roman"), 20.25, false, true));
    label->adjustSize();
    return label;
}

// Linear search; -1 when object is none of the ten fields.
int IndexIn(const std::array<QLineEdit*, 10>& fields, const QObject* object)
{
    for (int i = 0; i < 10; ++i)
        if (fields[i] == object)
            return i;
    return -1;
}

}  // namespace

// Column 0 gets fixed twip positions; each later column is placed from its left neighbour, so
// columns are made in order from 1 to 9.
XYInput::XYInput(Graph& graph, QWidget* parent) : QDialog(parent), graph_(graph)
{
    MakeFixedDialog(*this, Tavik::tr("Skriv inn punktverdier:"), 9765, 2190, CloseButton::Hidden);
    CreateDesignControls();
    for (int i = 1; i < 10; ++i)
        CreateColumn(i);
    // Tab runs point by point: x, y and the marker of the first, then of the second, ….
    std::vector<QWidget*> tabChain;
    for (int i = 0; i < 10; ++i) {
        XPunkt[i]->setAccessibleName(Tavik::tr("x for punkt %1").arg(i + 1));
        YPunkt[i]->setAccessibleName(Tavik::tr("y for punkt %1").arg(i + 1));
        Pkt[i]->SetSubject(Tavik::tr("Merke for punkt %1").arg(i + 1));
        // The chain holds 30 widgets: x, y and marker for each point in turn.
        tabChain.insert(tabChain.end(), {XPunkt[i], YPunkt[i], Pkt[i]});
    }
    // Each widget is linked to the next, so the last marker is followed by whatever Qt puts after
    // it.
    for (std::size_t k = 1; k < tabChain.size(); ++k)
        setTabOrder(tabChain[k - 1], tabChain[k]);
    // Only the x and y fields get the arrow-key filter; markers keep their default key handling.
    for (int i = 0; i < 10; ++i) {
        XPunkt[i]->installEventFilter(this);
        YPunkt[i]->installEventFilter(this);
    }
    // Handlers are connected last, once all ten markers exist.
    ConnectHandlers();
}

void XYInput::CreateDesignControls()
{
    Shape1 = new QWidget(this);
    Shape1->setGeometry(TwipsRect(720, 135, 8910, 1005));
    Shape1->setAutoFillBackground(true);
    Shape1->setPalette(QPalette(ToQColor(Colours::White)));

    LabelX = MakeRowLabel(this, QStringLiteral("x"), 360, 120);
    Label1 = MakeRowLabel(this, QStringLiteral("y"), 360, 600);

    // The horizontal rule between the x and y rows is TwipsPerPixel twips, one pixel, high.
    Line1 = MakeRule(this, TwipsRect(240, 600, 9360, TwipsPerPixel));
    Line2[0] = MakeRule(this, TwipsRect(705, 135, TwipsPerPixel, 1000));

    XPunkt[0] = MakeField(this, 870, 240, 735, 330);
    // Default x values run 0 to 9: the first is set here, the rest in CreateColumn.
    XPunkt[0]->setText(QStringLiteral("0"));
    YPunkt[0] = MakeField(this, 870, 720, 735, 405);
    Pkt[0] = new MarkerBox(this);
    Pkt[0]->setGeometry(TwipsRect(960, 1200, 255, 255));

    AlleLikKnappen = MakeButton(this, Tavik::tr("Sett alle lik første punkt"), 840, 1680, 2175, 375, 9.75);
    AvbrytKnappen = MakeButton(this, Tavik::tr("Glem det"), 6120, 1680, 1215, 375, 12);
    PussUtKnappen = MakeButton(this, Tavik::tr("Puss ut"), 7440, 1680, 1095, 375, 12);
    OKTegn = MakeButton(this, Tavik::tr("Tegn"), 8640, 1680, 975, 375, 12);
    OKTegn->setDefault(true);  // Enter draws, as in the other dialogs
}

void XYInput::CreateColumn(int i)
{
    const QLineEdit* previousX = XPunkt[i - 1];
    // Each x field starts ColumnGap twips right of the previous field's right edge; x() and
    // width() are already pixels, so only the gap is converted.
    XPunkt[i] = CopyField(previousX, previousX->x() + previousX->width() + Twips(ColumnGap));
    XPunkt[i]->setText(QIntegerText(static_cast<std::int16_t>(i)));

    // The column's rule stands RuleOffset twips left of its x field, with the first rule's top and
    // size; raise() puts it above the siblings made before it.
    Line2[i] = MakeRule(this, QRect(XPunkt[i]->x() - Twips(RuleOffset), Line2[0]->y(), Line2[0]->width(),
                                    Line2[0]->height()));
    Line2[i]->raise();

    const QLineEdit* previousY = YPunkt[i - 1];
    YPunkt[i] = CopyField(previousY, previousY->x() + previousY->width() + Twips(ColumnGap));

    Pkt[i] = new MarkerBox(this);
    // Markers step by the y field's width plus the gap, so each stays under its column.
    Pkt[i]->setGeometry(QRect(QPoint(Pkt[i - 1]->x() + YPunkt[0]->width() + Twips(ColumnGap), Pkt[0]->y()),
                              Pkt[0]->size()));
}

void XYInput::ConnectHandlers()
{
    for (int i = 0; i < 10; ++i)
        connect(Pkt[i], &MarkerBox::MouseUp, this, [this, i](Qt::MouseButton button) { Pkt_MouseUp(i, button); });
    connect(AlleLikKnappen, &QPushButton::clicked, this, &XYInput::AlleLikKnappen_Click);
    connect(OKTegn, &QPushButton::clicked, this, &XYInput::OKTegn_Click);
    connect(AvbrytKnappen, &QPushButton::clicked, this, &XYInput::AvbrytKnappen_Click);
    connect(PussUtKnappen, &QPushButton::clicked, this, &XYInput::PussUtKnappen_Click);
    // Document changes reach open fields through GraphChanged.
    connect(&graph_, &Graph::Changed, this, &XYInput::GraphChanged);
}

PointSlot XYInput::Point(int i) const
{
    return {XPunkt[i]->text(), YPunkt[i]->text(), Pkt[i]->FillColor(), Pkt[i]->Radius()};
}

void XYInput::ShowPoint(int i, const PointSlot& point)
{
    Pkt[i]->SetFillColor(point.FillColor);
    Pkt[i]->SetRadius(point.Radius);
    XPunkt[i]->setText(point.XPunkt);
    YPunkt[i]->setText(point.YPunkt);
}

void XYInput::showEvent(QShowEvent* event)
{
    Load();
    QDialog::showEvent(event);
    // Focus is set after the base show, so the first x field receives it.
    XPunkt[0]->setFocus(Qt::OtherFocusReason);
}

void XYInput::Load()
{
    for (int i = 0; i < 10; ++i) {
        // loaded_ keeps what was shown, so GraphChanged can tell which values the document has
        // changed since.
        loaded_[i] = graph_.Point(i);
        ShowPoint(i, loaded_[i]);
    }
}

// Only the fields whose point the document changed: what the pupil is typing elsewhere stays.
void XYInput::GraphChanged()
{
    // While hidden, changes are ignored; the next showEvent reloads every point.
    if (!isVisible())
        return;
    for (int i = 0; i < 10; ++i) {
        const PointSlot& now = graph_.Point(i);
        if (now.XPunkt != loaded_[i].XPunkt)
            XPunkt[i]->setText(now.XPunkt);
        if (now.YPunkt != loaded_[i].YPunkt)
            YPunkt[i]->setText(now.YPunkt);
        if (now.FillColor != loaded_[i].FillColor)
            Pkt[i]->SetFillColor(now.FillColor);
        if (now.Radius != loaded_[i].Radius)
            Pkt[i]->SetRadius(now.Radius);
        // loaded_ follows the document, so a later change is compared with this one rather than
        // with the first load.
        loaded_[i] = now;
    }
}

bool XYInput::eventFilter(QObject* watched, QEvent* event)
{
    // A handled arrow key is consumed; every other event goes on as normal.
    if (event->type() == QEvent::KeyPress && MoveFocusByKey(watched, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

// The arrow keys walk the table: along a row, and up or down within a column.
bool XYInput::MoveFocusByKey(QObject* field, int key)
{
    // A field belongs to at most one of the two arrays, so at most one index is non-negative.
    const int xIndex = IndexIn(XPunkt, field);
    const int yIndex = IndexIn(YPunkt, field);
    const bool inX = xIndex >= 0;
    const int i = inX ? xIndex : yIndex;
    if (i < 0)
        return false;
    const auto& row = inX ? XPunkt : YPunkt;
    QLineEdit* target = nullptr;
    // Right and Left stay in the same row and stop at column 9 and column 0; Up works only from a
    // y field and Down only from an x field. Any other case returns false, so Right in YPunkt[9]
    // still moves the caret within the field.
    if (key == Qt::Key_Right && i < 9)
        target = row[i + 1];
    else if (key == Qt::Key_Left && i > 0)
        target = row[i - 1];
    else if (key == Qt::Key_Up && !inX)
        target = XPunkt[i];
    else if (key == Qt::Key_Down && inX)
        target = YPunkt[i];
    if (target == nullptr)
        return false;
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

void XYInput::Pkt_MouseUp(int i, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        // The counter is shared by all markers, so clicks continue one cycle: the first left click
        // anywhere gives 30 twips, and the next, on any marker, gives 40.
        sizeCounter_ = (sizeCounter_ + 1) % 5;
        Pkt[i]->SetRadius(static_cast<std::int16_t>(sizeCounter_ * 10 + StartSize));
    } else {
        colourCounter_ = (colourCounter_ + 1) % 5;
        Pkt[i]->SetFillColor(StyleColours[colourCounter_]);
    }
}

void XYInput::AlleLikKnappen_Click()
{
    // Only the marker's colour and size are copied to points 2 to 10, not their coordinates.
    for (int i = 1; i < 10; ++i) {
        Pkt[i]->SetFillColor(Pkt[0]->FillColor());
        Pkt[i]->SetRadius(Pkt[0]->Radius());
    }
}

void XYInput::OKTegn_Click()
{
    // Only the y texts go through PunktTilKomma, and they stay rewritten even if the check below
    // fails.
    for (QLineEdit* y : YPunkt)
        y->setText(PunktTilKomma(y->text()));
    // With a bad point, nothing is stored and the dialog stays open.
    if (ReportPointThatIsNoNumber())
        return;
    // All ten points are stored in one edit, each radius mirrored into state.r.
    graph_.Edit([this](GraphContent& content) {
        for (std::size_t i = 0; i < 10; ++i) {
            content.points[i] = Point(static_cast<int>(i));
            content.state.r[i] = content.points[i].Radius;
            PointLabelState& label = content.pointLabels[i];
            // A label stays shown, or is turned on when Etiketter is set, only while its point has
            // a y: with shown false, Etiketter true and y "3" it is shown; with y empty it is
            // hidden.
            label.shown = (label.shown || content.Etiketter) && !content.points[i].YPunkt.isEmpty();
        }
    });
    accept();
}

// A point with a y must have numbers in both fields, or it would silently not be drawn.
bool XYInput::ReportPointThatIsNoNumber()
{
    for (int i = 0; i < 10; ++i) {
        // A point with an empty y is skipped, even if its x is not a number.
        if (YPunkt[i]->text().isEmpty())
            continue;
        // x is checked before y, and only the first failing field is reported.
        for (QLineEdit* field : {XPunkt[i], YPunkt[i]}) {
            if (IsLocaleNumber(field->text()))
                continue;
            ShowMessage(this, Tavik::tr("Punkt nr. %1 kan ikke tegnes: «%2» er ikke et tall.\n"
                                             "Skriv tall med desimalkomma, for eksempel 2,5.")
                                  .arg(i + 1)
                                  .arg(field->text()));
            // Focus goes to the field to correct.
            field->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

void XYInput::AvbrytKnappen_Click()
{
    // Reloading discards the edits, so the next showing starts from the document.
    Load();
    hide();
}

void XYInput::reject()
{
    AvbrytKnappen_Click();
}

void XYInput::PussUtKnappen_Click()
{
    // Only coordinates are cleared; markers keep their style, and nothing reaches the document
    // until "Tegn".
    for (int i = 0; i < 10; ++i) {
        XPunkt[i]->clear();
        YPunkt[i]->clear();
    }
    XPunkt[0]->setFocus(Qt::OtherFocusReason);
}
