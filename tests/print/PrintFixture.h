// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window with its print dialog opened through the menu, messages collected instead of
// shown, and no printer: a printout goes to the PDF file the test names.

#include "app/TavikWindow.h"
#include "print/SkriverDialog.h"
#include "widgets/MessageBox.h"
#include "print/PrintJob.h"

#include <QAction>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PrintFixture : public testing::Test {
protected:
    PrintFixture()
    {
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
        InjectPrinterLookup([] { return QPrinterInfo(); });
        InjectPdfFileQuestion([this](QWidget*) {
            ++questions;
            return pdfAnswer;
        });
    }
    ~PrintFixture() override
    {
        InterceptMessages({});
        InjectPrinterLookup({});
        InjectPdfFileQuestion({});
    }

    SkriverDialog& OpenDialog()
    {
        main.Skriv->trigger();
        SkriverDialog* dialog = main.findChild<SkriverDialog*>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    TavikWindow main;
    QTemporaryDir folder;
    QString pdfAnswer;
    int questions = 0;
    QStringList messages;
};
