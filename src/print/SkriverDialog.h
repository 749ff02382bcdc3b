// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print dialog: where the diagram sits on the page and how large it is, its heading, the
// width and colour of each kind of line, the axis symbols, colour or black and the paper
// orientation. Created on first use, then only hidden, so what the user typed stays.

#include "platform/Colour.h"
#include "print/Printout.h"
#include "widgets/PrinterSurface.h"

#include <QDialog>
#include <QString>

#include <array>
#include <variant>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QPushButton;
class ColourSwatch;
class Graph;

// The colours the lines are printed in: the screen's colours, or black on white.
struct PrintedColours {
    Colour axes, grid;
    std::array<Colour, 3> curves;  // f, g, h
    Colour background;
};
PrintedColours PrintedColoursOf(bool colours, const Graph& graph);

// What a new print dialog shows: the box 2,5 cm from the top and the left, 19,8 × 14 cm, the heading,
// axes 6 and grid lines 2 printer pixels wide, each curve twice its width on the screen, black.
PrintSettings DefaultPrintSettings(const Graph& graph);

// Why nothing can be printed: a message for the user and the box to correct, when there is one.
struct PrintFault {
    QString text;
    QWidget* box = nullptr;
};

class SkriverDialog : public QDialog {
    Q_OBJECT
public:
    // The line widths of the function slots are taken over when the dialog is made, and their
    // colours at every paint.
    SkriverDialog(const Graph& graph, QWidget* parent);

    // The settings as the boxes hold them, or the first box that holds no usable value.
    std::variant<PrintSettings, PrintFault> DiagramSettings() const;
    // The same, and the diagram must stand on the page.
    std::variant<PrintSettings, PrintFault> PageSettings() const;

    // Placement and size, in cm.
    QLineEdit* Cmfratopp = nullptr;
    QLineEdit* Cmfravenstre = nullptr;
    QLineEdit* Cmdiahoeyde = nullptr;
    QLineEdit* Cmdiabredde = nullptr;
    QLineEdit* DiagramTittel = nullptr;

    // Line widths in printer pixels, and the colours the lines are printed in.
    QLineEdit* XakseTykk = nullptr;
    QLineEdit* YakseTykk = nullptr;
    QLineEdit* HorTykk = nullptr;
    QLineEdit* VerTykk = nullptr;
    QLineEdit* fxTykk = nullptr;
    QLineEdit* gxTykk = nullptr;
    QLineEdit* hxTykk = nullptr;
    ColourSwatch* XakseFarge = nullptr;
    ColourSwatch* YakseFarge = nullptr;
    ColourSwatch* HorFarge = nullptr;
    ColourSwatch* VerFarge = nullptr;
    ColourSwatch* fxFarge = nullptr;
    ColourSwatch* gxFarge = nullptr;
    ColourSwatch* hxFarge = nullptr;
    ColourSwatch* BakFarge = nullptr;
    QLineEdit* Xsymbol = nullptr;
    QLineEdit* Ysymbol = nullptr;

    QRadioButton* Staaende = nullptr;
    QRadioButton* Liggende = nullptr;
    QCheckBox* Farger = nullptr;
    QPushButton* GlemDetKnappen = nullptr;
    QPushButton* SkrivUtKnappen = nullptr;

    // The printer's colour mode for the next printout: 1 monochrome, 2 colour.
    PrintColours ColorMode = PrintColours::Monochrome;

signals:
    // "Skriv ut" was pressed; ColorMode is set for the printout.
    void SkrivUt();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreatePlacementGroup();
    void CreateLineGroup();
    void CreateOrientationGroup();
    void CreateButtons();
    void SetDefaults();
    void FillSwatches();
    void SkrivUtKnappen_Click();
    // Raise the fault of the first box that holds no usable value.
    PrintSettings ReadSettings() const;
    void RefuseOverflow(const PrintSettings& settings) const;

    const Graph& graph_;
};
