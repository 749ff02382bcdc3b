// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FInput.h"

#include "widgets/TypedExpression.h"

#include "dialogs/LegendBox.h"
#include "graph/DrawingRefusal.h"
#include "graph/Graph.h"
#include "platform/BusyCursor.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "widgets/DialogLayout.h"
#include "widgets/MessageBox.h"
#include "widgets/WidgetSurface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int RowHeight = 1460;  // the rows of g and h repeat the row of f this much lower
// A right click on a legend box steps through these colours in this order. Their count is the
// modulus in Strek_Mouseup.
constexpr std::array<Colour, 5> ColourTable{Colours::Black, Colours::Red, Colours::Green, Colours::Blue,
                                            Colours::Orange};
// Indexed by the slot, so k must be 0, 1 or 2 wherever this is used.
constexpr std::array<const char*, 3> SlotLetters{"f", "g", "h"};

// The row labels 'f(x) =' and 'x ∈ [ fra , til ]', printed on the dialog itself.
void PrintRowLabels(Surface& surface, int k)
{
    // Each piece is printed where the previous one left CurrentX. Italic is on for letters and off
    // for brackets and signs.
    const auto print = [&surface](const QString& text, bool italic) {
        surface.FontItalic = italic;
        surface.Print(text);
    };
    surface.FontName = QStringLiteral("Times New Roman");
    surface.FontSize = 18;
    surface.CurrentX = 100;
    // For h (k = 2) the label sits at 250 + 2 · 1460 = 3170.
    surface.CurrentY = 250 + RowHeight * k;
    print(QString::fromLatin1(SlotLetters[k]), true);
    surface.CurrentX += 50;
    print(QStringLiteral("("), false);
    print(QStringLiteral("x"), true);
    print(QStringLiteral(")"), false);
    print(QStringLiteral(" ="), false);

    surface.CurrentX = 440;
    surface.CurrentY = 810 + RowHeight * k;
    print(QStringLiteral("x"), true);
    surface.CurrentX += 50;
    surface.FontSize = 16;
    surface.CurrentY -= 20;
    print(QStringLiteral("\u2208"), false);  // the set-membership sign, in the serif font
    surface.FontSize = 18;
    surface.CurrentX += 50;
    print(QStringLiteral("["), false);
    // These jumps place the comma and the closing bracket past the fra and til fields, which sit
    // between the brackets.
    surface.CurrentX += 1170;
    print(QStringLiteral(","), false);
    surface.CurrentX += 1160;
    print(QStringLiteral("]"), false);
}

}  // namespace

FInput::FInput(Graph& graph, QWidget* parent) : QDialog(parent), graph_(graph)
{
    MakeFixedDialog(*this, Tavik::tr("Skriv inn funksjonsuttrykk:"), 9810, 4815, CloseButton::Hidden);
    for (int k = 0; k < 3; ++k)
        CreateRow(k);
    AvbrytKnappen = MakeButton(this, Tavik::tr("Glem det"), 7200, 4320, 1215, 375, 12);
    TegnFavX = MakeButton(this, Tavik::tr("Tegn"), 8640, 4320, 975, 375, 12);
    // Enter in a field presses Tegn.
    TegnFavX->setDefault(true);
    connect(AvbrytKnappen, &QPushButton::clicked, this, &FInput::AvbrytKnappen_Click);
    connect(TegnFavX, &QPushButton::clicked, this, &FInput::TegnFavX_Click);
    // Edits made elsewhere reach the open dialog. GraphChanged ignores them while hidden, since
    // showEvent reloads everything anyway.
    connect(&graph_, &Graph::Changed, this, &FInput::GraphChanged);
}

void FInput::CreateRow(int k)
{
    const int dy = RowHeight * k;
    FavX[k] = MakeTextBox(this, Tavik::tr("%1 uttrykk").arg(SlotName(k)), 1080, 240 + dy, 8535, k == 0 ? 405 : 420, 12);
    FXfra[k] = MakeTextBox(this, Tavik::tr("%1 fra x").arg(SlotName(k)), 1080, 795 + dy, 1095, 420, 12);
    FXtil[k] = MakeTextBox(this, Tavik::tr("%1 til x").arg(SlotName(k)), 2310, 795 + dy, 1095, 420, 12);
    FXfra[k]->setAlignment(Qt::AlignCenter);
    FXtil[k]->setAlignment(Qt::AlignCenter);
    AlleX[k] = MakeCheckBox(this, Tavik::tr("Hele aksen"), 3700, 840 + dy, 1335, 375, 9.75);
    Radianer[k] = MakeCheckBox(this, Tavik::tr("Rad"), 5400, 840 + dy, 615, 375, 8.25);  // the default size
    MakeCaption(this, k == 0 ? Tavik::tr(" Tykkelse/farge:") : Tavik::tr("Tykkelse/farge:"), 6360,
                900 + dy, 9.75);
    Strek[k] = new LegendBox(this);
    Strek[k]->SetSubject(Tavik::tr("Tykkelse og farge for %1").arg(SlotName(k)));
    Strek[k]->setGeometry(TwipsRect(7820, 840 + dy, 495, 375));
    MakeCaption(this, Tavik::tr("Plott:"), 8380, 900 + dy, 9.75);
    AntPlott[k] = MakeTextBox(this, Tavik::tr("%1 plott").arg(SlotName(k)), 8880, 840 + dy, 735, 375, 9.75);

    // k is captured by value, so each row's box acts on its own slot.
    connect(AlleX[k], &QCheckBox::stateChanged, this, [this, k] { AlleX_Click(k); });
    connect(Strek[k], &LegendBox::MouseUp, this, [this, k](Qt::MouseButton button) { Strek_Mouseup(k, button); });
}

void FInput::paintEvent(QPaintEvent*)
{
    WidgetSurface surface(*this);
    // The two lines separate the three rows, each lying just above the start of the next row.
    for (const double top : {1450.0, 2910.0})
        DrawEtchedLine(surface, 0, 9600, top, 0x80000003, 0x80000005);
    for (int k = 0; k < 3; ++k)
        PrintRowLabels(surface, k);
}

void FInput::showEvent(QShowEvent* event)
{
    // Loading before the base show makes the dialog always open on the document's slots.
    Load();
    QDialog::showEvent(event);
}

void FInput::Load()
{
    for (int k = 0; k < 3; ++k) {
        // loaded_ keeps what was shown, so GraphChanged can tell which slot values the document
        // changed.
        loaded_[k] = graph_.Slot(k);
        ShowSlot(k, loaded_[k]);
    }
}

void FInput::ShowSlot(int k, const FunctionSlot& slot)
{
    // Setting the check first runs AlleX_Click when the state changes, which enables or disables
    // the range fields. The texts written next, and ShowWholeAxis last, decide what those fields
    // show.
    AlleX[k]->setChecked(slot.AlleX);
    AntPlott[k]->setText(slot.AntPlott);
    FavX[k]->setText(slot.FavX);
    FXfra[k]->setText(slot.FXfra);
    FXtil[k]->setText(slot.FXtil);
    Radianer[k]->setChecked(slot.Radianer);
    Strek[k]->SetDrawWidth(slot.DrawWidth);
    Strek[k]->SetFillColor(slot.FillColor);
    ShowWholeAxis(k);
}

// A slot that follows the whole axis shows the x range as drawn.
void FInput::ShowWholeAxis(int k)
{
    if (!AlleX[k]->isChecked())
        return;
    // Uses the numbers of the view rather than the axis texts, so the field shows the range as
    // drawn.
    FXfra[k]->setText(QLocaleText(graph_.State().Xmin));
    FXtil[k]->setText(QLocaleText(graph_.State().Xmaks));
}

void FInput::GraphChanged()
{
    if (!isVisible())
        return;
    for (int k = 0; k < 3; ++k) {
        // Compares against the slot last loaded, not against the fields. A field the pupil is
        // typing in stays as it is unless the document changed that very value.
        ShowChangedFields(k, graph_.Slot(k), loaded_[k]);
        loaded_[k] = graph_.Slot(k);
        // Runs after the update, so a whole-axis slot follows the current view even when its own
        // texts did not change.
        ShowWholeAxis(k);
    }
}

void FInput::ShowChangedFields(int k, const FunctionSlot& now, const FunctionSlot& before)
{
    if (now.AlleX != before.AlleX)
        AlleX[k]->setChecked(now.AlleX);
    if (now.AntPlott != before.AntPlott)
        AntPlott[k]->setText(now.AntPlott);
    if (now.FavX != before.FavX)
        FavX[k]->setText(now.FavX);
    if (now.FXfra != before.FXfra)
        FXfra[k]->setText(now.FXfra);
    if (now.FXtil != before.FXtil)
        FXtil[k]->setText(now.FXtil);
    if (now.Radianer != before.Radianer)
        Radianer[k]->setChecked(now.Radianer);
    if (now.DrawWidth != before.DrawWidth)
        Strek[k]->SetDrawWidth(now.DrawWidth);
    if (now.FillColor != before.FillColor)
        Strek[k]->SetFillColor(now.FillColor);
}

void FInput::Strek_Mouseup(int k, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        // One count is shared by all three rows and cycles 0, 1, 2, giving widths 1 to 3. From a
        // count of 0, the first left click gives width 2, whatever the box showed.
        widthClicks_ = static_cast<std::int16_t>((widthClicks_ + 1) % 3);
        Strek[k]->SetDrawWidth(widthClicks_ + 1);
    } else {
        // Any other button steps the shared colour count. A count of 4 wraps to 0, which is black.
        colourClicks_ = static_cast<std::int16_t>((colourClicks_ + 1) % ColourTable.size());
        Strek[k]->SetFillColor(ColourTable[colourClicks_]);
    }
}

// Runs on every change of the check, whether by click or by setChecked in ShowSlot or
// ShowChangedFields.
void FInput::AlleX_Click(int k)
{
    const bool wholeAxis = AlleX[k]->isChecked();
    if (wholeAxis) {
        // Checking copies the axis dialog's texts. Unchecking keeps the range shown and makes it
        // editable.
        FXfra[k]->setText(graph_.Axes().MiniX);
        FXtil[k]->setText(graph_.Axes().MaksiX);
    }
    FXfra[k]->setEnabled(!wholeAxis);
    FXtil[k]->setEnabled(!wholeAxis);
}

FunctionSlot FInput::Slot(int k) const
{
    // The range texts are taken as shown, also for a whole-axis slot. This is what TegnFavX_Click
    // stores and SlotProblem checks.
    return {FavX[k]->text(),       FXfra[k]->text(),          FXtil[k]->text(),       AntPlott[k]->text(),
            AlleX[k]->isChecked(), Radianer[k]->isChecked(), Strek[k]->DrawWidth(), Strek[k]->FillColor()};
}

void FInput::AvbrytKnappen_Click()
{
    // Reloading before hiding drops the edits, so later comparisons start again from the document.
    Load();
    hide();
}

void FInput::reject()
{
    // Escape goes the same way as "Glem det", not through a plain reject.
    AvbrytKnappen_Click();
}

FInput::Problem FInput::FirstProblem()
{
    BusyCursor busy;
    // Slots are checked in the order f, g, h, and the first refusal wins. A default Problem, with
    // an empty message, means every slot passed.
    for (int k = 0; k < 3; ++k) {
        const ExpressionRefusal problem = SlotProblem(k);
        if (!problem.message.isEmpty())
            return {k, problem};
    }
    return {};
}

ExpressionRefusal FInput::SlotProblem(int k) const
{
    // An empty expression passes without its range being checked at all.
    if (FavX[k]->text().isEmpty())
        return {};
    const QString slotName = SlotName(k);
    if (!IsLocaleNumber(FXfra[k]->text()) || !IsLocaleNumber(FXtil[k]->text()))
        return {Tavik::tr("Skjønner ikke x-området til %1: fra og til må være tall.").arg(slotName), {}};
    const double from = ToNumberLocale(FXfra[k]->text());
    const double to = ToNumberLocale(FXtil[k]->text());
    // Equal ends are refused here, but a reversed range (fra above til) passes on to
    // DrawingRefusal.
    if (from == to)
        return {Tavik::tr("Fra og til er like for %1, så det er ingenting å tegne.").arg(slotName), {}};
    // The last check covers the whole slot together with its parsed range.
    return DrawingRefusal(Slot(k), {from, to}, slotName);
}

void FInput::TegnFavX_Click()
{
    // Each expression box takes in what was typed before anything is checked, so the check and the
    // store see the same text.
    for (QLineEdit* box : FavX)
        TakeTypedExpression(*box);
    const Problem problem = FirstProblem();
    if (!problem.refusal.message.isEmpty()) {
        // The refusal is shown at the expression field of the failing slot. The dialog stays open
        // and the document is unchanged.
        ShowRefusalIn(this, *FavX[problem.slot], problem.refusal);
        return;
    }
    // All three slots are written from the fields in one edit, empty ones included, before the
    // dialog is accepted.
    graph_.Edit([this](GraphContent& content) {
        for (int k = 0; k < 3; ++k)
            content.functions[static_cast<std::size_t>(k)] = Slot(k);
    });
    accept();
}
