// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu commands of the main window that are neither dialogs nor files: "Tilbakestill alt",
// "Etiketter (av/på)", "Puss ut" and "Lommeregner'n".

class Hovedvindu;

// Connects the menu items to the commands above.
void ConnectMenuCommands(Hovedvindu& main);
