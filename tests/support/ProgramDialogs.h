// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every dialog of the program's window, as a pupil opens it from the menus.

#include "MenuItem.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QString>

#include <array>

struct DialogOpening {
    const char* menu;
    const char* item;
};

inline constexpr std::array<DialogOpening, 13> ProgramDialogs{{
    {"Data", "Funkjson"},
    {"Data", "Punkter"},
    {"Innstillinger", "Aksene"},
    {"Fil", "Åpne"},
    {"Fil", "Lagre som…"},
    {"Fil", "Skriv ut"},
    {"Fil", "Eksporter grafen…"},
    {"Hjelpemidler", "Verditabell"},
    {"Hjelpemidler", "Spesielle punkter"},
    {"Data", "Regresjon…"},
    {"Hjelpemidler", "Tangent…"},
    {"Hjelpemidler", "Derivert…"},
    {"Hjelpemidler", "Integral…"},
}};

// Opens the dialog from the window's menu; the dialog shown, or null when none came up.
inline QDialog* OpenDialog(QMainWindow& window, const DialogOpening& opening)
{
    MenuItem(Menu(window, QString::fromUtf8(opening.menu)), QString::fromUtf8(opening.item))->trigger();
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible())
            return dialog;
    return nullptr;
}
