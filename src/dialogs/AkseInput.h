#pragma once
// The axis dialog: ranges, units, tick-label font sizes and grid switches as typed text.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class Hovedvindu;

class AkseInput : public QDialog {
    Q_OBJECT
public:
    explicit AkseInput(Hovedvindu& main);

    QLineEdit* MiniX = nullptr;
    QLineEdit* MaksiX = nullptr;
    QLineEdit* MiniY = nullptr;
    QLineEdit* MaksiY = nullptr;
    QLineEdit* EnhetX = nullptr;
    QLineEdit* EnhetY = nullptr;
    QLineEdit* XFontSt = nullptr;
    QLineEdit* YFontSt = nullptr;
    QCheckBox* Hlinjer = nullptr;
    QCheckBox* Vlinjer = nullptr;

private:
    Hovedvindu& main_;
};
