// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/DrawInSlot.h"

#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "window/Hovedvindu.h"

#include <QLineEdit>

void DrawInSlot(Hovedvindu& main, int k, const QString& expression)
{
    FunctionSlot slot = main.fInput().Slot(k);
    slot.FavX = expression;
    slot.AlleX = true;  // "Hele aksen": the range is the axis's, as ticking the box gives it
    slot.FXfra = main.akseInput().MiniX->text();
    slot.FXtil = main.akseInput().MaksiX->text();
    main.fInput().SetSlot(k, slot);
    main.Oppdater(Hva::alt);
}
