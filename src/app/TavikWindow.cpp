// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"

#include "analysis/ConnectAnalysis.h"
#include "analysis/ConnectIntegral.h"
#include "app/AboutTavik.h"
#include "app/SmoothCurvesItem.h"
#include "exercise/LineExercise.h"
#include "export/ConnectExport.h"
#include "files/GraphFiles.h"
#include "files/RecentFiles.h"
#include "language/LanguageMenu.h"
#include "models/ConnectModels.h"
#include "navigation/ConnectNavigation.h"
#include "print/ConnectPrinting.h"

// The base graph window is built first, so each feature below can add its items to the menus and
// controls that already exist.
TavikWindow::TavikWindow(QWidget* parent) : Hovedvindu(parent)
{
    // The line exercise is set up by constructing it on this window. The pointer returned by new
    // is not kept here.
    new LineExercise(*this);
    ConnectGraphFiles(*this);
    ConnectPrinting(*this);
    ConnectExport(*this);
    ConnectAnalysis(*this);
    ConnectSmoothCurves(*this);
    ConnectNavigation(*this);
    ConnectModels(*this);
    ConnectIntegral(*this);
    ConnectRecentFiles(*this);
    ConnectLanguageMenu(*this);
    ConnectAboutTavik(*this);
}
