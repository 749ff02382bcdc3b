// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MenuCommands.h"

#include "platform/MessageBox.h"
#include "platform/Translation.h"
#include "window/Hovedvindu.h"
#include "window/StartValues.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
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

}  // namespace

void Hovedvindu::TilbakestillAlt()
{
    const GraphState start;
    vst = start.vst;
    hst = start.hst;
    xaksetall = start.xaksetall;
    yaksetall = start.yaksetall;
    Xmin = start.Xmin;
    Xmaks = start.Xmaks;
    Ymin = start.Ymin;
    Ymaks = start.Ymaks;
    Xenh = 1;
    Yenh = 1;

    OppgaveY->hide();
    ToPunkter->hide();
    ToPunkter->clear();
    TegnLinje->hide();
    NyePunkter->hide();
    Oppgave->setChecked(false);
    for (QLabel* label : P)
        label->hide();
    R->hide();

    GiveAxisFieldsStartValues(akseInput());
    GiveFunctionFieldsStartValues(fInput());
    GivePointFieldsStartValues(xyInput());
    Oppdater(Hva::alt);
}

// Qt has already toggled the check mark: ticked now means it was not ticked before.
void Hovedvindu::Etiketter_Click()
{
    for (QLabel* label : P)
        label->setVisible(Etiketter->isChecked());
    Oppdater(Hva::alt);
}

void Hovedvindu::PussUT_Click()
{
    Oppdater(Hva::aksene);
    for (QLabel* label : P)
        label->hide();
    R->hide();
}

void Hovedvindu::Lommeregner_Click()
{
    for (const QString& program : CalculatorPrograms())
        if (QProcess::startDetached(program, {}))
            return;
    ShowMessage(this, Tavik::tr("Fant ingen lommeregner som kunne startes på denne maskinen."));
}

void ConnectMenuCommands(Hovedvindu& main)
{
    QObject::connect(main.Resett, &QAction::triggered, &main, &Hovedvindu::TilbakestillAlt);
    QObject::connect(main.Etiketter, &QAction::triggered, &main, &Hovedvindu::Etiketter_Click);
    QObject::connect(main.PussUT, &QAction::triggered, &main, &Hovedvindu::PussUT_Click);
    QObject::connect(main.Lommeregner, &QAction::triggered, &main, &Hovedvindu::Lommeregner_Click);
}
