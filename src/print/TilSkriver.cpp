// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TilSkriver.h"

#include "print/PrintJob.h"
#include "print/ReadPrintout.h"
#include "print/SkriverDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/ShowModeless.h"
#include "window/GraphWindow.h"

#include <variant>

namespace {

// The dialog stays open, so the box can be corrected where it stands.
void ShowFault(SkriverDialog& dialog, const PrintFault& fault)
{
    ShowMessage(&dialog, fault.text);
    if (fault.box) {
        // The box's window is shown again, without blocking, before the box takes the focus.
        ShowModeless(*fault.box->window());
        fault.box->setFocus();
    }
}

}  // namespace

// The page settings are checked before the diagram is read, and only when both succeed is the
// dialog hidden and the printout sent in the dialog's colour mode.
void TilSkriver(SkriverDialog& dialog, GraphWindow& window)
{
    const std::variant<PrintSettings, PrintFault> settings = dialog.PageSettings();
    if (const auto* fault = std::get_if<PrintFault>(&settings)) {
        ShowFault(dialog, *fault);
        return;
    }
    const std::variant<Printout, QString> read =
        ReadDiagram(std::get<PrintSettings>(settings), window.graph(), window.plan());
    if (const auto* fault = std::get_if<QString>(&read)) {
        // A fault from reading the diagram names no box, so only its message is shown.
        ShowFault(dialog, {*fault, nullptr});
        return;
    }
    dialog.hide();
    SendToPrinter(window.widget(), std::get<Printout>(read), dialog.ColorMode);
}
