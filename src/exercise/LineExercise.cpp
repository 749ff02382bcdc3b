// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/LineExercise.h"

#include "widgets/TypedExpression.h"
#include "exercise/ExercisePoints.h"
#include "exercise/HandwrittenR.h"
#include "exercise/LineJudgement.h"
#include "graph/ExpressionMessage.h"
#include "graph/Graph.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "platform/Random.h"
#include "platform/TextLimits.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "widgets/MessageBox.h"
#include "window/GraphView.h"
#include "window/GraphWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void ShowAnswerRow(ExerciseState& exercise, bool shown)
{
    exercise.OppgaveYShown = shown;
    exercise.ToPunkterShown = shown;
    exercise.TegnLinjeShown = shown;
    exercise.NyePunkterShown = shown;
}

void ColourExerciseMarkers(GraphContent& content, Colour colour)
{
    content.points[0].FillColor = colour;
    content.points[1].FillColor = colour;
}

void SwitchOff(GraphContent& content)
{
    ShowAnswerRow(content.exercise, false);
    content.exercise.Oppgave = false;
    content.pointLabels[0].shown = false;
    content.pointLabels[1].shown = false;
    content.exercise.RShown = false;
    content.functions[0].FavX.clear();
    content.exercise.ToPunkter.clear();
    content.points[0].XPunkt.clear();
    content.points[1].XPunkt.clear();
    ColourExerciseMarkers(content, Colours::Black);
}

// No points are made here: the graph shows only the axes until "Nye punkter".
void SwitchOn(GraphContent& content)
{
    ShowAnswerRow(content.exercise, true);
    content.exercise.Oppgave = true;
    for (FunctionSlot& slot : content.functions)
        slot.FavX.clear();
    for (std::size_t i = 0; i < content.points.size(); ++i) {
        content.points[i].YPunkt.clear();
        content.pointLabels[i].caption.clear();
        content.pointLabels[i].shown = false;
    }
    content.pointLabels[0].shown = true;
    content.pointLabels[1].shown = true;
    ColourExerciseMarkers(content, Colours::Red);
}

void WriteExercisePoints(GraphContent& content, const ExercisePoints& points)
{
    content.points[0].XPunkt = QLocaleText(points.x0);
    content.points[0].YPunkt = QLocaleText(points.y0);
    content.points[1].XPunkt = QLocaleText(points.x1);
    content.points[1].YPunkt = QLocaleText(points.y1);
}

// The engine's refusal of the answer at the start of f's range; an empty message if it takes it.
ExpressionRefusal EngineRefusal(const Graph& graph, const QString& answer)
{
    const FunctionSlot& f = graph.Slot(0);
    // A start of f's range that is no number is replaced by the left edge of the graph.
    const double x = IsLocaleNumber(f.FXfra) ? ToNumberLocale(f.FXfra) : graph.State().Xmin;
    return RefuseAt(answer, x, f.Radianer, SlotName(0));
}

bool ShowsAnyControl(const ExerciseState& exercise)
{
    return exercise.OppgaveYShown || exercise.ToPunkterShown || exercise.TegnLinjeShown || exercise.NyePunkterShown ||
           exercise.RShown;
}

}  // namespace

LineExercise::LineExercise(GraphWindow& window) : QObject(window.widget()), window_(window)
{
    QObject::connect(window.Command(MenuCommand::Oppgave), &QAction::triggered, this, &LineExercise::Oppgave_Click);
    QObject::connect(&window.graph(), &Graph::Changed, this, &LineExercise::MakeControlsWhenShown);
    window.AddRedrawStep([this](Surface&, const Plan&) { VisOppgavePunkter(); });
}

// The controls are made as soon as the document first shows one of them, so a program started
// without the exercise never makes them.
void LineExercise::MakeControlsWhenShown()
{
    if (ToPunkter || !ShowsAnyControl(window_.graph().Exercise()))
        return;
    CreateControls();
    QObject::connect(NyePunkter, &QPushButton::clicked, this, &LineExercise::NyePunkter_Click);
    QObject::connect(TegnLinje, &QPushButton::clicked, this, &LineExercise::TegnLinje_Click);
    // The pupil may end the answer with Enter instead of pressing "Tegn".
    QObject::connect(ToPunkter, &QLineEdit::returnPressed, TegnLinje, &QPushButton::click);
    QObject::connect(ToPunkter, &QLineEdit::textEdited, this, [this](const QString& text) {
        window_.graph().Edit([&text](GraphContent& content) { content.exercise.ToPunkter = text; },
                             {Tavik::tr("skriving av svaret"), UndoStep::AnswerTyping});
    });
}

void LineExercise::CreateControls()
{
    QWidget* graph = window_.graphView();
    OppgaveY = new QLabel(QStringLiteral(" y ="), graph);
    OppgaveY->setObjectName(QStringLiteral("OppgaveY"));
    OppgaveY->setFont(NamedFont(QStringLiteral("Times New Roman"), 12.75, true, true));
    OppgaveY->move(Twips(3480), Twips(7320));
    ToPunkter = new QLineEdit(graph);
    ToPunkter->setObjectName(QStringLiteral("ToPunkter"));
    ToPunkter->setMaxLength(LongestText);
    ToPunkter->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 12));
    ToPunkter->setGeometry(TwipsRect(3960, 7320, 3855, 375));
    TegnLinje = new QPushButton(Tavik::tr("Tegn"), graph);
    TegnLinje->setObjectName(QStringLiteral("TegnLinje"));
    TegnLinje->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 9.75));
    TegnLinje->setGeometry(TwipsRect(8040, 7320, 975, 375));
    NyePunkter = new QPushButton(Tavik::tr("Nye punkter"), graph);
    NyePunkter->setObjectName(QStringLiteral("NyePunkter"));
    NyePunkter->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 9.75));
    NyePunkter->setGeometry(TwipsRect(9240, 7320, 1335, 375));
    R = new QLabel(graph);
    R->setObjectName(QStringLiteral("R"));
    R->setPixmap(HandwrittenR());
    R->adjustSize();
    R->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The mark may fall on the answer row; the row stays readable in front of it.
    R->stackUnder(OppgaveY);
    for (QWidget* control : std::initializer_list<QWidget*>{OppgaveY, ToPunkter, TegnLinje, NyePunkter, R})
        control->hide();
}

void LineExercise::VisOppgavePunkter()
{
    MakeControlsWhenShown();
    if (!ToPunkter)
        return;
    const ExerciseState& exercise = window_.graph().Exercise();
    // Sized when shown: its font is loaded when the exercise needs it, not at the program's start.
    if (exercise.OppgaveYShown)
        OppgaveY->adjustSize();
    OppgaveY->setVisible(exercise.OppgaveYShown);
    ToPunkter->setVisible(exercise.ToPunkterShown);
    TegnLinje->setVisible(exercise.TegnLinjeShown);
    NyePunkter->setVisible(exercise.NyePunkterShown);
    if (ToPunkter->text() != exercise.ToPunkter)
        ToPunkter->setText(exercise.ToPunkter);
    window_.PlaceControl(R, exercise.RPlace);
    R->setVisible(exercise.RShown);
}

// Qt has toggled the check mark already: not ticked now means the exercise was on.
void LineExercise::Oppgave_Click()
{
    const bool on = window_.Command(MenuCommand::Oppgave)->isChecked();
    window_.graph().Edit([on](GraphContent& content) {
        if (on)
            SwitchOn(content);
        else
            SwitchOff(content);
        content.Etiketter = true;
    }, {Tavik::tr("Oppgave (av/på)")});
}

void LineExercise::NyePunkter_Click()
{
    Graph& graph = window_.graph();
    SeedRandom();
    const std::optional<ExercisePoints> points = NewExercisePoints(graph.State(), NextRandom);
    if (!points) {
        // Nothing has changed yet: the old points, line and mark stay as they are.
        ShowMessage(window_.widget(), Tavik::tr("Det ble ikke to punkter med ulik x-verdi i dette utsnittet.\n"
                                                "Gjør x-området større eller x-enheten mindre under Aksene, "
                                                "og trykk Nye punkter igjen."));
        return;
    }
    graph.Edit([&points](GraphContent& content) {
        content.exercise.RShown = false;
        content.functions[0].FavX.clear();
        WriteExercisePoints(content, *points);
        content.exercise.ToPunkter.clear();
    });
}

void LineExercise::TegnLinje_Click()
{
    Graph& graph = window_.graph();
    const QString answer = TakeTypedExpression(*ToPunkter);
    if (!answer.isEmpty()) {
        if (const ExpressionRefusal refusal = EngineRefusal(graph, answer); !refusal.message.isEmpty()) {
            graph.Edit([](GraphContent& content) { content.exercise.RShown = false; });
            ShowRefusalIn(window_.widget(), *ToPunkter, refusal);
            return;
        }
    }
    // Points that are not numbers, or that share an x, give a line that is drawn but not judged.
    const std::optional<ExercisePoints> points = ExercisePointsOf(graph.Content());
    const std::optional<StraightLine> truth = points ? LineThrough(*points) : std::nullopt;
    const std::optional<StraightLine> typed = answer.isEmpty() ? std::nullopt : TypedLine(answer.toStdString());
    const double height = graph.State().Ymaks - graph.State().Ymin;
    const bool right = truth && typed && LineRight(*truth, *typed, height);
    graph.Edit([&answer, right](GraphContent& content) {
        content.functions[0].FavX = answer;
        content.exercise.ToPunkter = answer;
        content.exercise.RShown = right;
    });
}
