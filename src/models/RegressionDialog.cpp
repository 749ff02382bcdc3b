#include "models/RegressionDialog.h"

#include "dialogs/DialogLayout.h"
#include "models/DrawnPoints.h"
#include "models/ModelMessages.h"
#include "models/ModelText.h"
#include "platform/QtText.h"
#include "window/Hovedvindu.h"

#include <QRadioButton>

namespace {

constexpr int Width = 5100;
constexpr int ChoiceTop = 180;
constexpr int ChoicePitch = 330;

struct Choice {
    Model model;
    const char16_t* caption;
    const char16_t* form;
};
constexpr std::array<Choice, 4> Choices{{
    {Model::Lineaer, u"Lineær", u"y = a·x + b"},
    {Model::Andregrad, u"Andregrad", u"y = a·x² + b·x + c"},
    {Model::Eksponentiell, u"Eksponentiell", u"y = a·bˣ"},
    {Model::Potens, u"Potens", u"y = a·xᵇ"},
}};

}  // namespace

RegressionDialog::RegressionDialog(Hovedvindu& main)
    : ModelDialog(main, QStringLiteral("Regresjon"), Width, ChoiceTop + 4 * ChoicePitch + 120)
{
    for (std::size_t i = 0; i < Choices.size(); ++i) {
        const int top = ChoiceTop + static_cast<int>(i) * ChoicePitch;
        Models[i] = MakeChoice(QString::fromUtf16(Choices[i].caption), 240, top, 1800);
        MakeCaption(this, QString::fromUtf16(Choices[i].form), 2160, top + 30, 9.75);
    }
    Models[0]->setChecked(true);
}

Model RegressionDialog::Chosen() const
{
    for (std::size_t i = 0; i < Choices.size(); ++i)
        if (Models[i]->isChecked())
            return Choices[i].model;
    return Model::Lineaer;
}

RegressionDialog::Shown RegressionDialog::Work()
{
    const Model model = Chosen();
    const std::vector<DataPoint> points = DrawnPoints(main_.xyInput());
    const FitResult result = FitModel(model, points);
    if (!result.fit)
        return {FitRefusalText(model, result.refusal), {}};
    const Fit& fit = *result.fit;
    const QString reading = QStringLiteral("y = ") + QString::fromStdString(ModelText(fit, ReadingNotation))
        + QStringLiteral("\nR² = ") + QString::fromStdString(LocaleText(fit.rSquared, 6))
        + QStringLiteral("\nPunkter: ") + QIntegerText(static_cast<std::int16_t>(points.size()));
    return {reading, QString::fromStdString(ModelText(fit, ExpressionNotation))};
}
