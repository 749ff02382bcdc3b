// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print dialog: where the diagram sits on the page and how large it is, its heading, the
// width and colour of each kind of line, the axis symbols, colour or black and the paper
// orientation. Created on first use, then only hidden, so what the user typed stays.

#include "platform/Colour.h"
#include "platform/PrinterSurface.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QPushButton;
class ColourSwatch;
class FInput;

// The colours the lines are printed in: the screen's colours, or black on white.
struct PrintedColours {
    Colour axes, grid;
    std::array<Colour, 3> curves;  // f, g, h
    Colour background;
};
PrintedColours PrintedColoursOf(bool colours, const FInput& functions);

class SkriverDialog : public QDialog {
    Q_OBJECT
public:
    // The line widths of the function slots are taken over when the dialog is made, and their
    // colours at every paint.
    SkriverDialog(const FInput& functions, QWidget* parent);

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

    const FInput& functions_;
};
