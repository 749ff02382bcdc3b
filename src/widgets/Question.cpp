// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Question.h"

#include "widgets/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

// The return after the switch covers a value outside the enum and treats it as accept.
QMessageBox::ButtonRole RoleOf(ButtonRole role)
{
    switch (role) {
    case ButtonRole::Accept:
        return QMessageBox::AcceptRole;
    case ButtonRole::Destructive:
        return QMessageBox::DestructiveRole;
    case ButtonRole::Reject:
        return QMessageBox::RejectRole;
    }
    return QMessageBox::AcceptRole;
}

QuestionSink& Sink()
{
    static QuestionSink sink;
    return sink;
}

}  // namespace

int Ask(QWidget* parent, const Question& question)
{
    // A set sink answers in place of the user, and no box is built.
    if (Sink())
        return Sink()(question);
    const auto box = MakeMessageBox(parent, question.text, QStringLiteral("Tavik"));
    // Clears the OK button that MakeMessageBox adds, so that only the question's own buttons
    // appear.
    box->setStandardButtons(QMessageBox::NoButton);
    box->setIcon(QMessageBox::Question);
    std::vector<QPushButton*> buttons;
    for (const QuestionButton& button : question.buttons)
        buttons.push_back(box->addButton(button.caption, RoleOf(button.role)));
    // at() throws std::out_of_range when defaultButton or escapeButton is not a valid index into
    // buttons, which includes an empty button list.
    box->setDefaultButton(buttons.at(static_cast<std::size_t>(question.defaultButton)));
    box->setEscapeButton(buttons.at(static_cast<std::size_t>(question.escapeButton)));
    box->exec();
    // The answer is the index of the clicked button. If no button matches, escapeButton is
    // returned.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box->clickedButton() == buttons[i])
            return static_cast<int>(i);
    return question.escapeButton;
}

QuestionSink InterceptQuestions(QuestionSink sink)
{
    // Returns the previous sink, so a test can put it back afterwards.
    return std::exchange(Sink(), std::move(sink));
}
