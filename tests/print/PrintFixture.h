// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window with its print dialog opened through the menu, messages collected instead of
// shown, and no printer: a printout goes to the PDF file the test names.

#include "graph/Graph.h"
#include "print/ConnectPrinting.h"
#include "print/PrintJob.h"
#include "print/SkriverDialog.h"
#include "widgets/MessageBox.h"
#include "window/Hovedvindu.h"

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
        ConnectPrinting(main);
    }
    ~PrintFixture() override
    {
        InterceptMessages({});
        InjectPrinterLookup({});
        InjectPdfFileQuestion({});
    }

    SkriverDialog& OpenDialog()
    {
        main.Command(MenuCommand::Skriv)->trigger();
        SkriverDialog* dialog = main.findChild<SkriverDialog*>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    Hovedvindu main;
    QTemporaryDir folder;
    QString pdfAnswer;
    int questions = 0;
    QStringList messages;
};
