// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/IntegralDialog.h"

#include "analysis/IntegralShading.h"
#include "analysis/KeyPointsText.h"
#include "graph/Plan.h"
#include "graph/TypedNumber.h"
#include "platform/BusyCursor.h"
#include "platform/Conversions.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "widgets/DialogLayout.h"
#include "window/GraphWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The font size in points of every caption, box and label in the dialog; Width is in twips, and
// the result label takes Width − 480 so that it keeps 240 twips clear on each side.
constexpr double TextPoints = 9.75;
constexpr int Width = 5400;
constexpr int StartDecimals = 4;

// The tasks in the list's order: each slot, then each pair.
constexpr IntegralTask Tasks[] = {{0, {}}, {1, {}}, {2, {}}, {0, 1}, {0, 2}, {1, 2}};

// The slot number picks its letter from "fgh": {2, nothing} gives "h(x)", and the pair {0, 2}
// gives the translated "mellom f og h".
QString TaskCaption(const IntegralTask& task)
{
    const QString letters = QStringLiteral("fgh");
    if (!task.second)
        return letters.mid(task.first, 1) + QStringLiteral("(x)");
    return Tavik::tr("mellom %1 og %2").arg(letters.mid(task.first, 1), letters.mid(*task.second, 1));
}

// What the answer depends on: the curves' expressions and angle units, the task and its ends.
QString Question(const Plan& plan, const IntegralTask& task, double a, double b)
{
    // The key that Work compares with workedFor_. Each filled slot adds its expression and 'r' or
    // 'g' for its angle unit, and each empty slot adds '|', so any change to a curve, the task or
    // either end gives a new key.
    QString question = TaskName(task) + u'|' + QLocaleText(a) + u'|' + QLocaleText(b);
    for (const std::optional<CurvePlan>& curve : plan.curves)
        question += curve ? QString::fromStdString(curve->uttrykk) + (curve->radianer ? u'r' : u'g') : QStringLiteral("|");
    return question;
}

}  // namespace

IntegralDialog::IntegralDialog(GraphWindow& window) : QDialog(window.widget()), window_(window)
{
    MakeFixedDialog(*this, Tavik::tr("Integral"), Width, 2760, CloseButton::Shown);
    MakeCaption(this, Tavik::tr("Integral av"), 240, 240, TextPoints);
    Task = new QComboBox(this);
    Task->setAccessibleName(Tavik::tr("Integral av"));
    Task->setFont(DialogFont(TextPoints));
    Task->setGeometry(TwipsRect(1560, 180, 2400, 375));
    FillTasks();
    MakeCaption(this, QStringLiteral("a ="), 240, 720, TextPoints);
    From = MakeTextBox(this, QStringLiteral("a"), 720, 660, 1200, 375, TextPoints);
    MakeCaption(this, QStringLiteral("b ="), 2280, 720, TextPoints);
    To = MakeTextBox(this, QStringLiteral("b"), 2760, 660, 1200, 375, TextPoints);
    Result = new QLabel(this);
    Result->setFont(DialogFont(TextPoints));
    Result->setGeometry(TwipsRect(240, 1140, Width - 480, 900));
    Result->setWordWrap(true);
    Result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MakeCaption(this, Tavik::tr("Desimaler"), 240, 2220, TextPoints);
    Desimaler = new QSpinBox(this);
    Desimaler->setAccessibleName(Tavik::tr("Desimaler"));
    Desimaler->setGeometry(TwipsRect(1200, 2160, 735, 375));
    Desimaler->setRange(0, 10);
    Desimaler->setValue(StartDecimals);
    VisPaaGrafen = MakeCheckBox(this, Tavik::tr("Vis på grafen"), 2160, 2160, 1900, 375, TextPoints);
    Kopier = MakeButton(this, Tavik::tr("Kopier"), 4080, 2160, 1080, 375, TextPoints);
    // The task and the two ends change the question, so they go through Refresh. Desimaler only
    // changes the rounding, so ShowAnswer just formats the kept answer again, without integrating
    // anew.
    connect(Task, &QComboBox::currentIndexChanged, this, &IntegralDialog::Refresh);
    connect(From, &QLineEdit::textChanged, this, &IntegralDialog::Refresh);
    connect(To, &QLineEdit::textChanged, this, &IntegralDialog::Refresh);
    connect(Desimaler, &QSpinBox::valueChanged, this, &IntegralDialog::ShowAnswer);
    connect(VisPaaGrafen, &QCheckBox::stateChanged, this, [this] { window_.RequestRedraw(Hva::alt); });
    connect(Kopier, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(Text()); });
    From->setFocus();
}

void IntegralDialog::FillTasks()
{
    // Keeps the chosen task across a refill such as a language change. On the first fill the box
    // is empty and the index is −1, so it becomes 0.
    const int chosen = std::max(Task->currentIndex(), 0);
    // Without the blocker, clear() and addItem() would emit currentIndexChanged and run Refresh in
    // the middle of the refill.
    const QSignalBlocker quiet(Task);
    Task->clear();
    for (const IntegralTask& task : Tasks)
        Task->addItem(TaskCaption(task));
    Task->setCurrentIndex(chosen);
}

IntegralTask IntegralDialog::ChosenTask() const
{
    // The clamp turns an index of −1 from an empty box into the first task.
    return Tasks[std::clamp(Task->currentIndex(), 0, static_cast<int>(std::size(Tasks)) - 1)];
}

void IntegralDialog::Redrawn(Surface& surface, const Plan& plan)
{
    // Skips the work only when the dialog is hidden and no shading is asked for. Work runs before
    // Shade, so the shading always matches the plan being drawn.
    if (!isVisible() && !VisPaaGrafen->isChecked())
        return;
    Work(plan);
    Shade(surface, plan);
}

void IntegralDialog::Shade(Surface& surface, const Plan& plan) const
{
    // Only an answer with a value is shaded. An empty slot or a refusal draws nothing.
    if (VisPaaGrafen->isChecked() && answer_ && answer_->result && answer_->result->refusal == IntegralRefusal::None)
        DrawIntegralShading(surface, plan, {answer_->task, answer_->a, answer_->b});
}

QString IntegralDialog::Text() const
{
    if (!answer_ || !answer_->result || answer_->result->refusal != IntegralRefusal::None)
        return {};
    // Kopier is enabled by ShowAnswer only when this text is not empty.
    return IntegralLine(answer_->task, answer_->a, answer_->b, answer_->result->value, Desimaler->value()) + u'\n';
}

void IntegralDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The curves may have changed while the dialog was hidden. Work returns at once when its key
    // is unchanged.
    Work(window_.plan());
}

// Back in front, perhaps after the functions were changed; or in another language.
void IntegralDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The captions and the result text are built again in the new language; the answer itself
    // stays.
    if (event->type() == QEvent::LanguageChange) {
        FillTasks();
        ShowAnswer();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Work(window_.plan());
}

// A new question: answered, and shaded anew where the shading is on.
void IntegralDialog::Refresh()
{
    // The graph is redrawn only while the shading is on, since it is the only part of the graph
    // that depends on the dialog.
    Work(window_.plan());
    if (VisPaaGrafen->isChecked())
        window_.RequestRedraw(Hva::alt);
}

void IntegralDialog::Work(const Plan& plan)
{
    const std::optional<double> a = TypedNumber(From->text());
    const std::optional<double> b = TypedNumber(To->text());
    if (!a || !b) {
        // workedFor_ is cleared along with the answer, so the next pair of numbers always
        // integrates anew.
        answer_.reset();
        workedFor_.clear();
        ShowAnswer();
        return;
    }
    const IntegralTask task = ChosenTask();
    const QString question = Question(plan, task, *a, *b);
    if (question == workedFor_ && answer_)
        return;
    // The busy cursor lasts until the end of this scope, which covers IntegralOf.
    const BusyCursor busy;
    answer_ = Answer{task, *a, *b, IntegralOf(plan, task, *a, *b)};
    workedFor_ = question;
    ShowAnswer();
}

void IntegralDialog::ShowAnswer()
{
    Kopier->setEnabled(!Text().isEmpty());
    if (!answer_) {
        Result->setText(Tavik::tr("Skriv grensene a og b som tall, for eksempel 0 og 2,5."));
        return;
    }
    const int decimals = Desimaler->value();
    const IntegralTask& task = answer_->task;
    if (!answer_->result) {
        // An answer with no result means a slot is empty. If the first slot has a curve, the empty
        // one is the second: with task {0, 2}, f given and h empty, the text names h(x).
        const int empty = window_.plan().curves[static_cast<std::size_t>(task.first)] ? *task.second : task.first;
        Result->setText(Tavik::tr("%1 er tom: skriv inn et funksjonsuttrykk for den først.").arg(TaskCaption({empty, {}})));
        return;
    }
    const IntegralResult& result = *answer_->result;
    const QString a = RoundedText(answer_->a, decimals);
    const QString b = RoundedText(answer_->b, decimals);
    if (result.refusal != IntegralRefusal::None) {
        Result->setText(IntegralRefusalText(task, result, answer_->a, answer_->b, decimals));
        return;
    }
    const QString value = RoundedText(result.value, decimals);
    const QString text = task.second ? Tavik::tr("Arealet mellom %1 og %2 fra x = %3 til x = %4 er %5.")
                                           .arg(TaskCaption({task.first, {}}), TaskCaption({*task.second, {}}), a, b, value)
                                     : Tavik::tr("Integralet av %1 fra %2 til %3 er %4.").arg(TaskCaption(task), a, b, value);
    // The error is formatted with LocaleText and a fixed 2, not with the chosen decimals.
    const QString error = QString::fromStdString(LocaleText(result.error, 2));
    Result->setText(text + u'\n' + Tavik::tr("Anslått feil: %1").arg(error));
}
