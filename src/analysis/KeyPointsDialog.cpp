// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPointsDialog.h"

#include "analysis/DrawnCurves.h"
#include "analysis/KeyPointMarks.h"
#include "analysis/KeyPointsText.h"
#include "graph/Graph.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "widgets/DialogLayout.h"
#include "window/GraphView.h"
#include "window/GraphWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

KeyPointsDialog::KeyPointsDialog(GraphWindow& window)
    : QDialog(window.widget()), window_(window), search_(new BackgroundSearch(this))
{
    MakeFixedDialog(*this, Tavik::tr("Spesielle punkter"), 7200, 5040, CloseButton::Shown);
    List = new QPlainTextEdit(this);
    List->setGeometry(TwipsRect(120, 120, 6960, 4200));
    List->setReadOnly(true);
    List->setFont(DialogFont(9.75));
    List->setTabStopDistance(Twips(1500));
    MakeCaption(this, Tavik::tr("Desimaler"), 120, 4500, 9.75);
    Desimaler = new QSpinBox(this);
    Desimaler->setGeometry(TwipsRect(1080, 4440, 735, 375));
    Desimaler->setRange(0, 10);
    Desimaler->setValue(2);
    VisPaaGrafen = MakeCheckBox(this, Tavik::tr("Vis på grafen"), 2160, 4440, 2295, 375, 9.75);
    Kopier = MakeButton(this, Tavik::tr("Kopier"), 5880, 4440, 1200, 375, 9.75);
    connect(Desimaler, &QSpinBox::valueChanged, this, [this] {
        if (VisPaaGrafen->isChecked())
            window_.RequestRedraw(Hva::alt);
        else
            ShowList();
    });
    connect(VisPaaGrafen, &QCheckBox::stateChanged, this, [this] { window_.RequestRedraw(Hva::alt); });
    connect(Kopier, &QPushButton::clicked, this, &KeyPointsDialog::CopyList);
    connect(search_, &BackgroundSearch::Found, this, &KeyPointsDialog::Found);
}

void KeyPointsDialog::Redrawn(Surface& surface, const Plan& plan)
{
    if (!isVisible() && !VisPaaGrafen->isChecked())
        return;
    Search(plan);
    if (VisPaaGrafen->isChecked() && !Searching())
        DrawMarks(surface, plan.view);
}

QString KeyPointsDialog::Text() const
{
    return KeyPointsText(found_.points, Desimaler->value());
}

bool KeyPointsDialog::Searching() const
{
    return search_->Searching();
}

std::optional<PictureMark> KeyPointsDialog::MarksForPicture() const
{
    if (!VisPaaGrafen->isChecked() || Searching())
        return std::nullopt;
    return [points = found_.points, decimals = Desimaler->value()](Surface& surface, const CurveWindow& window) {
        DrawKeyPointMarks(surface, window, points, decimals);
    };
}

void KeyPointsDialog::showEvent(QShowEvent* event)
{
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
    std::vector<AnalysedCurve> curves = DrawnCurves(plan);
    if (Searching() ? curves == asked_ : curves == shown_)
        return;
    asked_ = curves;
    search_->Search(std::move(curves));
    ShowList();
}

// The marks go onto the graph as it stands, without drawing it again.
void KeyPointsDialog::Found(const std::vector<AnalysedCurve>& curves, const FoundKeyPoints& found)
{
    shown_ = curves;
    found_ = found;
    ShowList();
    if (VisPaaGrafen->isChecked()) {
        GraphView& graph = *window_.graphView();
        DrawMarks(graph.surface(), window_.graph().State());
        graph.ShowDrawing();
    }
}

void KeyPointsDialog::ShowList()
{
    Kopier->setEnabled(!Searching());
    if (Searching()) {
        List->setPlainText(Tavik::tr("beregner …"));
        return;
    }
    QString text = Text();
    for (const QString& name : found_.givenUp)
        text += GivenUpText(name) + u'\n';
    List->setPlainText(text);
}

void KeyPointsDialog::DrawMarks(Surface& surface, const GraphState& view)
{
    DrawKeyPointMarks(surface, {view.Xmin, view.Xmaks, view.Ymin, view.Ymaks}, found_.points, Desimaler->value());
}

void KeyPointsDialog::CopyList()
{
    QGuiApplication::clipboard()->setText(Text());
}
