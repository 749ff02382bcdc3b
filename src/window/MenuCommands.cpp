// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own menu commands: reset, the label and zoom switches, wiping, the calculator.
#include "window/Hovedvindu.h"

#include "platform/Translation.h"
#include "widgets/MessageBox.h"
#include "window/NoteOverGraph.h"

#include <QAction>
#include <QProcess>
#include <QStringList>

namespace {

// The system calculators tried in turn; the first that starts is used.
QStringList CalculatorPrograms()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("Calc.exe")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),        QStringLiteral("galculator"),
            QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("qalculate-qt"),
            QStringLiteral("xfce4-calculator"), QStringLiteral("speedcrunch"),   QStringLiteral("xcalc")};
#endif
}

void HideLabelsAndMark(GraphContent& content)
{
    for (PointLabelState& label : content.pointLabels)
        label.shown = false;
    content.exercise.RShown = false;
}

}  // namespace

void Hovedvindu::ConnectMenuCommands()
{
    connect(commands_.at(MenuCommand::Avslutt), &QAction::triggered, this, &QWidget::close);
    connect(Resett, &QAction::triggered, this, &Hovedvindu::TilbakestillAlt);
    connect(RZoom, &QAction::triggered, this, &Hovedvindu::RZoom_Click);
    connect(Etiketter, &QAction::triggered, this, &Hovedvindu::Etiketter_Click);
    connect(PussUT, &QAction::triggered, this, &Hovedvindu::PussUT_Click);
    connect(Lommeregner, &QAction::triggered, this, &Hovedvindu::Lommeregner_Click);
}

void Hovedvindu::TilbakestillAlt()
{
    if (MayDiscard())
        graph_.Change(ResetContent(graph_.Content()), {Tavik::tr("Tilbakestill alt")});
}

// Ctrl+Z is this switch, and elsewhere undo: a note says which way it went and where undo is.
void Hovedvindu::RZoom_Click(bool on)
{
    graph_.Edit([on](GraphContent& content) { content.RZoom = on; });
    note_->Show(on ? Tavik::tr("Rask zoom er slått på. Angre er Alt+Backspace.")
                   : Tavik::tr("Rask zoom er slått av. Angre er Alt+Backspace."));
}

// Qt has already toggled the check mark: ticked now means it was not ticked before.
void Hovedvindu::Etiketter_Click()
{
    const bool on = Etiketter->isChecked();
    graph_.Edit([on](GraphContent& content) {
        content.Etiketter = on;
        for (PointLabelState& label : content.pointLabels)
            label.shown = on;
    });
}

// Curves and points are wiped until the next drawing of everything; the labels and the mark go.
void Hovedvindu::PussUT_Click()
{
    graph_.Edit(HideLabelsAndMark, {Tavik::tr("Puss ut")});
    RequestRedraw(Hva::aksene);
}

void Hovedvindu::Lommeregner_Click()
{
    for (const QString& program : CalculatorPrograms())
        if (QProcess::startDetached(program, {}))
            return;
    ShowMessage(this, Tavik::tr("Fant ingen lommeregner som kunne startes på denne maskinen."));
}
