// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPointsDialog.h"

#include "analysis/DrawnCurves.h"
#include "analysis/KeyPointMarks.h"
#include "analysis/KeyPointsText.h"
#include "graph/Graph.h"
#include "graph/TypedNumber.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "widgets/DialogLayout.h"
#include "window/GraphView.h"
#include "window/GraphWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

// The search object is parented to the dialog, so Qt deletes it along with the dialog. All
// positions and sizes are given in twips and converted by TwipsRect.
KeyPointsDialog::KeyPointsDialog(GraphWindow& window)
    : QDialog(window.widget()), window_(window), search_(new BackgroundSearch(this))
{
    MakeFixedDialog(*this, Tavik::tr("Spesielle punkter"), 7200, 5040, CloseButton::Shown);
    List = new QPlainTextEdit(this);
    List->setGeometry(TwipsRect(120, 120, 6960, 4200));
    List->setReadOnly(true);
    List->setAccessibleName(Tavik::tr("Spesielle punkter"));
    List->setFont(DialogFont(9.75));
    List->setTabStopDistance(Twips(1500));
    MakeCaption(this, Tavik::tr("Desimaler"), 120, 4500, 9.75);
    Desimaler = new QSpinBox(this);
    Desimaler->setAccessibleName(Tavik::tr("Desimaler"));
    Desimaler->setGeometry(TwipsRect(1080, 4440, 735, 375));
    Desimaler->setRange(0, 10);
    Desimaler->setValue(2);
    VisPaaGrafen = MakeCheckBox(this, Tavik::tr("Vis på grafen"), 2040, 4440, 1800, 375, 9.75);
    MakeCaption(this, QStringLiteral("y ="), 3900, 4500, 9.75);
    Level = MakeTextBox(this, QStringLiteral("y"), 4380, 4440, 1200, 375, 9.75);
    Level->setToolTip(Tavik::tr("Skriv et tall k for å finne der funksjonene har verdien k."));
    Kopier = MakeButton(this, Tavik::tr("Kopier"), 5880, 4440, 1200, 375, 9.75);
    // The decimals only change how the found points are rounded, so no new search is needed. With
    // the marks on, the whole graph is redrawn so the marks take the new rounding; otherwise only
    // the list is rewritten.
    connect(Desimaler, &QSpinBox::valueChanged, this, [this] {
        if (VisPaaGrafen->isChecked())
            window_.RequestRedraw(Hva::alt);
        else
            ShowList();
    });
    connect(VisPaaGrafen, &QCheckBox::stateChanged, this, [this] { window_.RequestRedraw(Hva::alt); });
    connect(Kopier, &QPushButton::clicked, this, &KeyPointsDialog::CopyList);
    // A new level changes the question. With the marks on, the redraw reaches Search through
    // Redrawn. Otherwise Search is called at once with the window's plan, and it returns early if
    // the question has not changed.
    connect(Level, &QLineEdit::textChanged, this, [this] {
        if (VisPaaGrafen->isChecked())
            window_.RequestRedraw(Hva::alt);
        else
            Search(window_.plan());
    });
    connect(search_, &BackgroundSearch::Found, this, &KeyPointsDialog::Found);
}

void KeyPointsDialog::Redrawn(Surface& surface, const Plan& plan)
{
    // When the dialog is hidden and the marks are off, nothing would show the points, so no search
    // is started.
    if (!isVisible() && !VisPaaGrafen->isChecked())
        return;
    Search(plan);
    // Marks are drawn only from a finished search. While a search runs, Found draws them once the
    // points arrive.
    if (VisPaaGrafen->isChecked() && !Searching())
        DrawMarks(surface, plan.view);
}

QString KeyPointsDialog::Text() const
{
    return KeyPointsText(found_.points, Desimaler->value(), PointWords::Interface);
}

bool KeyPointsDialog::Searching() const
{
    return search_->Searching();
}

std::optional<PictureMark> KeyPointsDialog::MarksForPicture() const
{
    if (!VisPaaGrafen->isChecked() || Searching())
        return std::nullopt;
    // The lambda captures copies of the points and the decimals, so the picture is drawn from what
    // is shown now, even if found_ changes before it is painted.
    return [points = found_.points, decimals = Desimaler->value()](Surface& surface, const CurveWindow& window) {
        DrawKeyPointMarks(surface, window, points, decimals);
    };
}

void KeyPointsDialog::showEvent(QShowEvent* event)
{
    // The search starts before the dialog appears, so the list already matches the current plan.
    Search(window_.plan());
    QDialog::showEvent(event);
}

// A line that the search gave up on is written anew in the language now in use.
void KeyPointsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ShowList();
}

// Asks for the points of the curves the plan draws, unless they are the ones shown or already asked for.
void KeyPointsDialog::Search(const Plan& plan)
{
    Question question{DrawnCurves(plan), TypedNumber(Level->text())};
    // While a search runs, a question equal to the pending one is not asked again. Otherwise a
    // question whose points are already shown is skipped. For example, changing the level while
    // level 1 is being searched starts a new search, because asked_ still holds level 1.
    if (Searching() ? question == asked_ : question == shown_)
        return;
    asked_ = question;
    // The curves are moved out only after asked_ has kept its copy, and question is not used
    // afterwards.
    search_->Search(std::move(question.curves), question.level);
    ShowList();
}

// The marks go onto the graph as it stands, without drawing it again.
void KeyPointsDialog::Found(const std::vector<AnalysedCurve>&, const FoundKeyPoints& found)
{
    shown_ = asked_;  // only the newest search is delivered
    found_ = found;
    ShowList();
    if (VisPaaGrafen->isChecked()) {
        GraphView& graph = *window_.graphView();
        // The marks are drawn with the graph's current state, straight onto the view's surface.
        DrawMarks(graph.surface(), window_.graph().State());
        graph.ShowDrawing();
    }
}

void KeyPointsDialog::ShowList()
{
    // Copying is disabled while a search runs, since Text would still give the previous points.
    Kopier->setEnabled(!Searching());
    if (Searching()) {
        List->setPlainText(Tavik::tr("beregner …"));
        return;
    }
    QString text = Text();
    // Given-up lines are composed each time the list is shown, so a language change rewrites them.
    // They go only to the list: Text, and so the clipboard, leaves them out.
    for (const QString& name : found_.givenUp)
        text += GivenUpText(name) + u'\n';
    List->setPlainText(text);
}

void KeyPointsDialog::DrawMarks(Surface& surface, const GraphState& view)
{
    // The window is built from the view's ranges in the order Xmin, Xmaks, Ymin, Ymaks.
    DrawKeyPointMarks(surface, {view.Xmin, view.Xmaks, view.Ymin, view.Ymaks}, found_.points, Desimaler->value());
}

void KeyPointsDialog::CopyList()
{
    QGuiApplication::clipboard()->setText(Text());
}
