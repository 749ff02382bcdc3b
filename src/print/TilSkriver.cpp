// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TilSkriver.h"

#include "dialogs/SkriverDialog.h"
#include "platform/MessageBox.h"
#include "platform/ShowModeless.h"
#include "print/EngineSampler.h"
#include "print/PrintJob.h"
#include "print/ReadPrintout.h"
#include "window/Hovedvindu.h"

#include <variant>

void TilSkriver(SkriverDialog& dialog, Hovedvindu& main)
{
    const std::variant<Printout, PrintFault> read = ReadPrintout(dialog, main);
    if (const auto* fault = std::get_if<PrintFault>(&read)) {
        // The dialog stays open, so the box can be corrected where it stands.
        ShowMessage(&dialog, fault->text);
        if (fault->box) {
            ShowModeless(*fault->box->window());
            fault->box->setFocus();
        }
        return;
    }
    dialog.hide();
    SendToPrinter(&main, std::get<Printout>(read), dialog.ColorMode, EngineSampler);
}
