#pragma once
// The program's message box: its name as title and an OK button only.

#include <QString>

class QWidget;

void ShowMessage(QWidget* parent, const QString& text, const QString& title = QStringLiteral("Tavik"));
