// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message box: its name as title and an OK button only.

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

void ShowMessage(QWidget* parent, const QString& text, const QString& title = QStringLiteral("Tavik"));

// The box that ShowMessage shows, made but not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, const QString& title);

// Tests take the messages instead of a modal box; an empty function restores the box.
using MessageSink = std::function<void(const QString& text, const QString& title)>;
void InterceptMessages(MessageSink sink);
