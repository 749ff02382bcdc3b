#include "app/TavikWindow.h"

#include "exercise/LineExercise.h"
#include "export/ConnectExport.h"
#include "files/GraphFiles.h"
#include "print/ConnectPrinting.h"

TavikWindow::TavikWindow(QWidget* parent) : Hovedvindu(parent)
{
    ConnectLineExercise(*this);
    ConnectGraphFiles(*this);
    ConnectPrinting(*this);
    ConnectExport(*this);
}
