// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's question box: a text, the program's name as title and buttons with words on them.
// The answer is the index of the button chosen.

#include <QString>

#include <functional>
#include <vector>

class QWidget;

// What a button does, which decides where the style places it.
enum class ButtonRole { Accept, Destructive, Reject };

struct QuestionButton {
    QString caption;
    ButtonRole role = ButtonRole::Accept;
};

struct Question {
    QString text;
    std::vector<QuestionButton> buttons;
    int defaultButton = 0;  // Enter
    int escapeButton = 0;   // Escape and closing the box
};

int Ask(QWidget* parent, const Question& question);

// Tests answer the questions instead of a modal box; an empty function restores the box. Gives the
// function that answered them before.
using QuestionSink = std::function<int(const Question& question)>;
QuestionSink InterceptQuestions(QuestionSink sink);
