// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/LineExercise.h"

#include "dialogs/FInput.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/MinusAsSign.h"
#include "dialogs/XYInput.h"
#include "exercise/ExercisePoints.h"
#include "exercise/HandwrittenR.h"
#include "exercise/LineJudgement.h"
#include "graph/ExpressionMessage.h"
#include "platform/MessageBox.h"
#include "platform/QtText.h"
#include "platform/Random.h"
#include "platform/Translation.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

namespace {


void ShowAnswerRow(Hovedvindu& main, bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{main.OppgaveY, main.ToPunkter, main.TegnLinje,
                                                            main.NyePunkter})
        control->setVisible(visible);
}

void ColourExerciseMarkers(Hovedvindu& main, Colour colour)
{
    main.xyInput().Pkt[0]->SetFillColor(colour);
    main.xyInput().Pkt[1]->SetFillColor(colour);
}

void SwitchOff(Hovedvindu& main)
{
    ShowAnswerRow(main, false);
    main.Oppgave->setChecked(false);
    main.P[0]->hide();
    main.P[1]->hide();
    main.R->hide();
    main.fInput().FavX[0]->clear();
    main.ToPunkter->clear();
    main.xyInput().XPunkt[0]->clear();
    main.xyInput().XPunkt[1]->clear();
    ColourExerciseMarkers(main, Colours::Black);
}

// No points are made here: the graph shows only the axes until "Nye punkter".
void SwitchOn(Hovedvindu& main)
{
    ShowAnswerRow(main, true);
    main.Oppgave->setChecked(true);
    for (QLineEdit* expression : main.fInput().FavX)
        expression->clear();
    for (std::size_t i = 0; i < main.P.size(); ++i) {
        main.xyInput().YPunkt[i]->clear();
        main.P[i]->clear();
        main.P[i]->hide();
    }
    for (QLabel* label : {main.P[0], main.P[1]}) {
        label->raise();
        label->show();
    }
    ColourExerciseMarkers(main, Colours::Red);
}

// P0 and P1 as the point dialog holds them; nothing unless all four texts are numbers.
std::optional<ExercisePoints> ReadExercisePoints(Hovedvindu& main)
{
    const PointSlot p0 = main.xyInput().Point(0);
    const PointSlot p1 = main.xyInput().Point(1);
    for (const QString& text : {p0.XPunkt, p0.YPunkt, p1.XPunkt, p1.YPunkt})
        if (!IsLocaleNumber(text))
            return std::nullopt;
    return ExercisePoints{ToNumberLocale(p0.XPunkt), ToNumberLocale(p0.YPunkt), ToNumberLocale(p1.XPunkt),
                          ToNumberLocale(p1.YPunkt)};
}

void WriteExercisePoints(Hovedvindu& main, const ExercisePoints& points)
{
    XYInput& dialog = main.xyInput();
    dialog.XPunkt[0]->setText(QLocaleText(points.x0));
    dialog.YPunkt[0]->setText(QLocaleText(points.y0));
    dialog.XPunkt[1]->setText(QLocaleText(points.x1));
    dialog.YPunkt[1]->setText(QLocaleText(points.y1));
}

void PlaceMark(Hovedvindu& main, const ExercisePoints& points)
{
    const QPointF place = MarkPlace(main, points);
    main.PlaceControl(main.R, place.x(), place.y());
}

// The engine's message when it refuses the answer at the start of f's range; empty if it takes it.
QString EngineRefusal(Hovedvindu& main, const std::string& answer)
{
    const FInput& functions = main.fInput();
    const QString from = functions.FXfra[0]->text();
    // A start of f's range that is no number is replaced by the left edge of the graph.
    const double x = IsLocaleNumber(from) ? ToNumberLocale(from) : main.Xmin;
    return RefusalAt(QString::fromStdString(answer), x, functions.Radianer[0]->isChecked(), QStringLiteral("f(x)"));
}

}  // namespace

void ConnectLineExercise(Hovedvindu& main)
{
    main.R->setPixmap(HandwrittenR());
    main.R->adjustSize();
    main.R->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The mark may fall on the answer row; the row stays readable in front of it.
    main.R->stackUnder(main.OppgaveY);
    QObject::connect(main.Oppgave, &QAction::triggered, &main, [&main] { Oppgave_Click(main); });
    QObject::connect(main.NyePunkter, &QPushButton::clicked, &main, [&main] { NyePunkter_Click(main); });
    QObject::connect(main.TegnLinje, &QPushButton::clicked, &main, [&main] { TegnLinje_Click(main); });
    EnterMinusAsSign(*main.ToPunkter);
    main.SetExercisePlacement([&main] { VisOppgavePunkter(main); });
    // The pupil may end the answer with Enter instead of pressing "Tegn".
    QObject::connect(main.ToPunkter, &QLineEdit::returnPressed, main.TegnLinje, &QPushButton::click);
}

void Oppgave_Click(Hovedvindu& main)
{
    // Qt has toggled the check mark already: not ticked now means the exercise was on.
    if (main.Oppgave->isChecked())
        SwitchOn(main);
    else
        SwitchOff(main);
    main.Etiketter->setChecked(true);
    main.Oppdater(Hva::alt);
}

void NyePunkter_Click(Hovedvindu& main)
{
    SeedRandom();
    const std::optional<ExercisePoints> points = NewExercisePoints(main, NextRandom);
    if (!points) {
        // Nothing has changed yet: the old points, line and mark stay as they are.
        ShowMessage(&main, Tavik::tr("Det ble ikke to punkter med ulik x-verdi i dette utsnittet.\n"
                                          "Gjør x-området større eller x-enheten mindre under Aksene, "
                                          "og trykk Nye punkter igjen."));
        return;
    }
    main.R->hide();
    main.fInput().FavX[0]->clear();
    WriteExercisePoints(main, *points);
    main.ToPunkter->clear();
    main.Oppdater(Hva::alt);
}

void TegnLinje_Click(Hovedvindu& main)
{
    main.R->hide();
    const QString answerText = main.ToPunkter->text();
    main.fInput().FavX[0]->setText(answerText);
    if (answerText.isEmpty())
        return;
    const std::string answer = answerText.toStdString();
    if (const QString refusal = EngineRefusal(main, answer); !refusal.isEmpty()) {
        ShowMessage(&main, refusal);
        return;
    }
    // Points that are not numbers, or that share an x, give a line that is drawn but not judged.
    const std::optional<ExercisePoints> points = ReadExercisePoints(main);
    const std::optional<StraightLine> truth = points ? LineThrough(*points) : std::nullopt;
    const std::optional<StraightLine> typed = TypedLine(answer);
    main.Oppdater(Hva::alt);
    if (!truth || !typed || !LineRight(*truth, *typed, main.Ymaks - main.Ymin))
        return;
    PlaceMark(main, *points);
    main.R->show();
}

void VisOppgavePunkter(Hovedvindu& main)
{
    if (!main.Oppgave->isChecked())
        return;
    const std::optional<ExercisePoints> points = ReadExercisePoints(main);
    if (!points)
        return;
    main.PlaceControl(main.P[0], points->x0, -points->y0);
    main.PlaceControl(main.P[1], points->x1, -points->y1);
    PlaceMark(main, *points);
}
