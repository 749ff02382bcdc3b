// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPointsDialog.h"

#include "analysis/DrawnCurves.h"
#include "analysis/KeyPointMarks.h"
#include "analysis/KeyPointsText.h"
#include "dialogs/DialogLayout.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "window/GraphView.h"
#include "window/Hovedvindu.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

KeyPointsDialog::KeyPointsDialog(Hovedvindu& main) : QDialog(&main), main_(main), search_(new BackgroundSearch(this))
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
            main_.Oppdater(Hva::alt);
        else
            ShowList();
    });
    connect(VisPaaGrafen, &QCheckBox::stateChanged, this, [this] { main_.Oppdater(Hva::alt); });
    connect(Kopier, &QPushButton::clicked, this, &KeyPointsDialog::CopyList);
    connect(search_, &BackgroundSearch::Found, this, &KeyPointsDialog::Found);
}

void KeyPointsDialog::Redrawn()
{
    if (!isVisible() && !VisPaaGrafen->isChecked())
        return;
    Search();
    if (VisPaaGrafen->isChecked() && !Searching())
        DrawMarks();
}

QString KeyPointsDialog::Text() const
{
    return KeyPointsText(found_.points, Desimaler->value());
}

bool KeyPointsDialog::Searching() const
{
    return search_->Searching();
}

void KeyPointsDialog::showEvent(QShowEvent* event)
{
    Search();
    QDialog::showEvent(event);
}

// A line that the search gave up on is written anew in the language now in use.
void KeyPointsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ShowList();
}

// Asks for the points of the curves drawn now, unless they are the ones shown or already asked for.
void KeyPointsDialog::Search()
{
    std::vector<AnalysedCurve> curves = DrawnCurves(main_);
    if (Searching() ? curves == asked_ : curves == shown_)
        return;
    asked_ = curves;
    search_->Search(std::move(curves));
    ShowList();
}

void KeyPointsDialog::Found(const std::vector<AnalysedCurve>& curves, const FoundKeyPoints& found)
{
    shown_ = curves;
    found_ = found;
    ShowList();
    if (VisPaaGrafen->isChecked()) {
        DrawMarks();
        main_.graph().ShowDrawing();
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

void KeyPointsDialog::DrawMarks()
{
    DrawKeyPointMarks(main_.surface(), {main_.Xmin, main_.Xmaks, main_.Ymin, main_.Ymaks}, found_.points,
                      Desimaler->value());
}

void KeyPointsDialog::CopyList()
{
    QGuiApplication::clipboard()->setText(Text());
}
