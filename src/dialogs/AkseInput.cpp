// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AkseInput.h"

#include "graph/AxisScale.h"
#include "graph/Graph.h"
#include "platform/BusyCursor.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "widgets/DialogLayout.h"
#include "widgets/MessageBox.h"
#include "widgets/WidgetSurface.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char* const MessageTitle = QT_TRANSLATE_NOOP("Tavik", "Aksevalget");
constexpr double FieldFont = 12;
// More grid lines than this on one axis would only blacken the graph and slow every redraw.
constexpr double MaxGridLines = 1000;
constexpr int SmallestFontSize = 4;
constexpr int LargestFontSize = 72;

// A range the axes can be drawn over: positive width that a double can still resolve.
bool IsDrawableRange(double from, double to)
{
    const double width = to - from;
    // The unit, a twelfth or a tenth of the width, must be a normal number above 0.
    return std::isfinite(width) && width > 1e-12 * std::max(std::fabs(from), std::fabs(to)) &&
           width / 12 >= std::numeric_limits<double>::min();
}

bool IsUsableUnit(const QString& text, double rangeWidth)
{
    if (!IsLocaleNumber(text))
        return false;
    const double unit = ToNumberLocale(text);
    return unit > 0 && rangeWidth / unit <= MaxGridLines;
}

// A font size as typed, kept within what the tick labels can show; the current size when
// the text is no number.
std::int16_t UsableFontSize(const QString& text, std::int16_t current)
{
    if (!IsLocaleNumber(text))
        return current;
    const double size = std::clamp(ToNumberLocale(text), double(SmallestFontSize), double(LargestFontSize));
    return ToInteger(size);
}

}  // namespace

AkseInput::AkseInput(Graph& graph, QWidget* parent) : QDialog(parent), graph_(graph)
{
    MakeFixedDialog(*this, Tavik::tr("Skriv inn verdier for aksene"), 5430, 3540, CloseButton::Shown);
    CreateControls();
    for (QLineEdit* field : {MiniX, MaksiX, MiniY, MaksiY})
        field->installEventFilter(this);
    connect(OKKnappen, &QPushButton::clicked, this, &AkseInput::OKKnappen_Click);
    connect(GlemKnappen, &QPushButton::clicked, this, &AkseInput::GlemKnappen_Click);
    connect(&graph_, &Graph::Changed, this, &AkseInput::GraphChanged);
}

void AkseInput::CreateControls()
{
    MiniX = MakeTextBox(this, Tavik::tr("Fra x"), 960, 180, 1575, 420, FieldFont);
    MaksiX = MakeTextBox(this, Tavik::tr("Til x"), 960, 720, 1575, 420, FieldFont);
    MiniY = MakeTextBox(this, Tavik::tr("Fra y"), 3600, 180, 1575, 420, FieldFont);
    MaksiY = MakeTextBox(this, Tavik::tr("Til y"), 3600, 720, 1575, 420, FieldFont);
    EnhetX = MakeTextBox(this, Tavik::tr("x-enhet"), 1320, 1320, 1215, 420, FieldFont);
    EnhetY = MakeTextBox(this, Tavik::tr("y-enhet"), 3960, 1320, 1215, 420, FieldFont);
    XFontSt = MakeTextBox(this, Tavik::tr("x-fontstørrelse"), 1920, 1860, 615, 420, FieldFont);
    YFontSt = MakeTextBox(this, Tavik::tr("y-fontstørrelse"), 4560, 1860, 615, 420, FieldFont);
    Hlinjer = MakeCheckBox(this, Tavik::tr("Horisontale støttelinjer "), 240, 2520, 2895, 375, FieldFont);
    Vlinjer = MakeCheckBox(this, Tavik::tr("Vertikale støttelinjer "), 240, 3000, 2895, 375, FieldFont);
    GlemKnappen = MakeButton(this, Tavik::tr("Glem det"), 3720, 2520, 1455, 375, FieldFont);
    OKKnappen = MakeButton(this, Tavik::tr("OK"), 3720, 3000, 1455, 375, FieldFont);
    OKKnappen->setDefault(true);
    MakeCaption(this, Tavik::tr("Fra x"), 240, 240, FieldFont);
    MakeCaption(this, Tavik::tr("Til x"), 240, 780, FieldFont);
    MakeCaption(this, Tavik::tr("Fra y"), 2880, 240, FieldFont);
    MakeCaption(this, Tavik::tr("Til y"), 2880, 780, FieldFont);
    MakeCaption(this, Tavik::tr("x-enhet"), 240, 1380, FieldFont);
    MakeCaption(this, Tavik::tr("y-enhet"), 2880, 1380, FieldFont);
    MakeCaption(this, Tavik::tr("x-fontstørrelse"), 240, 1920, FieldFont);
    MakeCaption(this, Tavik::tr("y-fontstørrelse"), 2880, 1920, FieldFont);
}

std::array<QLineEdit*, 8> AkseInput::TextFields() const
{
    return {MiniX, MaksiX, MiniY, MaksiY, XFontSt, YFontSt, EnhetX, EnhetY};
}

AxisFields AkseInput::Axes() const
{
    return {MiniX->text(),   MaksiX->text(),  MiniY->text(),   MaksiY->text(),          EnhetX->text(),
            EnhetY->text(),  XFontSt->text(), YFontSt->text(), Hlinjer->isChecked(), Vlinjer->isChecked()};
}

void AkseInput::ShowAxes(const AxisFields& axes)
{
    MiniX->setText(axes.MiniX);
    MaksiX->setText(axes.MaksiX);
    MiniY->setText(axes.MiniY);
    MaksiY->setText(axes.MaksiY);
    EnhetX->setText(axes.EnhetX);
    EnhetY->setText(axes.EnhetY);
    XFontSt->setText(axes.XFontSt);
    YFontSt->setText(axes.YFontSt);
    Hlinjer->setChecked(axes.Hlinjer);
    Vlinjer->setChecked(axes.Vlinjer);
}

void AkseInput::Load()
{
    loaded_ = graph_.Axes();
    ShowAxes(loaded_);
}

// Only the fields whose text the document changed: what the pupil is typing elsewhere stays.
void AkseInput::GraphChanged()
{
    if (!isVisible())
        return;
    const AxisFields& now = graph_.Axes();
    const auto fields = TextFields();
    const std::array<const QString*, 8> texts{&now.MiniX, &now.MaksiX, &now.MiniY, &now.MaksiY,
                                              &now.XFontSt, &now.YFontSt, &now.EnhetX, &now.EnhetY};
    const std::array<const QString*, 8> before{&loaded_.MiniX, &loaded_.MaksiX, &loaded_.MiniY, &loaded_.MaksiY,
                                               &loaded_.XFontSt, &loaded_.YFontSt, &loaded_.EnhetX, &loaded_.EnhetY};
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (*texts[i] != *before[i])
            fields[i]->setText(*texts[i]);
    if (now.Hlinjer != loaded_.Hlinjer)
        Hlinjer->setChecked(now.Hlinjer);
    if (now.Vlinjer != loaded_.Vlinjer)
        Vlinjer->setChecked(now.Vlinjer);
    loaded_ = now;
}

void AkseInput::paintEvent(QPaintEvent*)
{
    WidgetSurface surface(*this);
    DrawEtchedLine(surface, 240, 5160, 2380, 0x8000000C, 0x80000009);
}

void AkseInput::showEvent(QShowEvent* event)
{
    Load();
    QDialog::showEvent(event);
}

bool AkseInput::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control leaves the field; a window coming in front does not.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            RangeFieldLeft(static_cast<QLineEdit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

void AkseInput::RangeFieldLeft(QLineEdit* field)
{
    const bool xAxis = field == MiniX || field == MaksiX;
    const bool lower = field == MiniX || field == MiniY;
    const QString fromText = PunktTilKomma((xAxis ? MiniX : MiniY)->text());
    const QString toText = PunktTilKomma((xAxis ? MaksiX : MaksiY)->text());
    GraphState view = graph_.State();
    double& low = xAxis ? view.Xmin : view.Ymin;
    double& high = xAxis ? view.Xmaks : view.Ymaks;
    bool taken = false;
    if (IsLocaleNumber(fromText) && IsLocaleNumber(toText)) {
        const double from = ToNumberLocale(fromText);
        const double to = ToNumberLocale(toText);
        // The other end in the view may differ from its field, whose leaving did not take a text
        // that made no range: the end left must make a range with it too.
        const double end = lower ? from : to;
        taken = IsDrawableRange(from, to) && IsDrawableRange(lower ? end : low, lower ? high : end);
        if (taken)
            (lower ? low : high) = end;
    }
    if (xAxis)
        VelgXenhet(view);
    else
        VelgYenhet(view);
    QLineEdit* unit = xAxis ? EnhetX : EnhetY;
    unit->setText(QLocaleText(xAxis ? view.Xenh : view.Yenh));
    // The document keeps the texts of the view drawn, so that a file saved now holds it: the unit
    // chosen, and the end taken, also as the range of every slot that follows the whole axis. The
    // field left keeps its text as typed: the dialog counts the texts stored as shown already.
    const QString endText = lower ? fromText : toText;
    const auto endOf = [xAxis, lower](AxisFields& axes) -> QString& {
        return xAxis ? (lower ? axes.MiniX : axes.MaksiX) : (lower ? axes.MiniY : axes.MaksiY);
    };
    (xAxis ? loaded_.EnhetX : loaded_.EnhetY) = unit->text();
    if (taken)
        endOf(loaded_) = endText;
    graph_.Edit([&](GraphContent& content) {
        content.state = view;
        (xAxis ? content.axes.EnhetX : content.axes.EnhetY) = unit->text();
        if (!taken)
            return;
        endOf(content.axes) = endText;
        for (FunctionSlot& slot : content.functions)
            if (xAxis && slot.AlleX)
                (lower ? slot.FXfra : slot.FXtil) = endText;
    });
}

void AkseInput::ShowMessageOverDialog(const QString& text)
{
    ShowMessage(this, text, Tavik::tr(MessageTitle));
}

bool AkseInput::CheckRanges()
{
    for (QLineEdit* field : {MiniX, MaksiX, MiniY, MaksiY}) {
        if (!IsLocaleNumber(field->text())) {
            ShowMessageOverDialog(Tavik::tr("Skjønner ikke..."));
            return false;
        }
    }
    for (auto [from, to] : {std::pair{MiniX, MaksiX}, std::pair{MiniY, MaksiY}}) {
        if (ToNumberLocale(to->text()) < ToNumberLocale(from->text())) {
            const QString lower = to->text();
            to->setText(from->text());
            from->setText(lower);
        }
    }
    if (!IsDrawableRange(ToNumberLocale(MiniX->text()), ToNumberLocale(MaksiX->text()))) {
        ShowMessageOverDialog(Tavik::tr("Fra x og til x må være to forskjellige tall."));
        return false;
    }
    if (!IsDrawableRange(ToNumberLocale(MiniY->text()), ToNumberLocale(MaksiY->text()))) {
        ShowMessageOverDialog(Tavik::tr("Fra y og til y må være to forskjellige tall."));
        return false;
    }
    return true;
}

void AkseInput::OKKnappen_Click()
{
    {
        BusyCursor busy;
        for (QLineEdit* field : TextFields())
            field->setText(PunktTilKomma(field->text()));
    }
    if (!CheckRanges())
        return;
    graph_.Edit([this](GraphContent& content) { ApplyFields(content); });
    accept();
}

void AkseInput::ApplyFields(GraphContent& content)
{
    GraphState& view = content.state;
    view.Xmin = ToNumberLocale(MiniX->text());
    view.Xmaks = ToNumberLocale(MaksiX->text());
    view.Ymin = ToNumberLocale(MiniY->text());
    view.Ymaks = ToNumberLocale(MaksiY->text());
    view.xaksetall = UsableFontSize(XFontSt->text(), view.xaksetall);
    view.yaksetall = UsableFontSize(YFontSt->text(), view.yaksetall);
    XFontSt->setText(QIntegerText(view.xaksetall));
    YFontSt->setText(QIntegerText(view.yaksetall));
    // A unit the axes cannot use is replaced by the one chosen from the range, shown in its field.
    if (IsUsableUnit(EnhetX->text(), view.Xmaks - view.Xmin)) {
        view.Xenh = ToNumberLocale(EnhetX->text());
    } else {
        VelgXenhet(view);
        EnhetX->setText(QLocaleText(view.Xenh));
    }
    if (IsUsableUnit(EnhetY->text(), view.Ymaks - view.Ymin)) {
        view.Yenh = ToNumberLocale(EnhetY->text());
    } else {
        VelgYenhet(view);
        EnhetY->setText(QLocaleText(view.Yenh));
    }
    view.vst = Vlinjer->isChecked() ? 1 : 0;
    view.hst = Hlinjer->isChecked() ? 1 : 0;
    content.axes = Axes();
    for (FunctionSlot& slot : content.functions) {
        if (slot.AlleX) {
            slot.FXfra = MiniX->text();
            slot.FXtil = MaksiX->text();
        }
    }
}

void AkseInput::GlemKnappen_Click()
{
    Load();
    hide();
}

void AkseInput::reject()
{
    GlemKnappen_Click();
}
