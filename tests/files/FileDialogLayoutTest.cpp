// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogLayoutCheck.h"
#include "files/HenteForm.h"
#include "files/LagreForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

// The four shared widgets sit at the same rectangles in both dialogs. Only the cancel button's
// last value changes, 430 for saving and 360 for opening, the same as each dialog's own action
// button.
TEST(DialogLayoutTest, FileDialogs)
{
    const auto shared = [](const GraphFileDialog& d, int buttonHeight) {
        return std::vector<Placed>{{d.FilListe, {120, 100, 1935, 2040}},
                                   {d.StasjonsListe, {2200, 120, 2415, 315}},
                                   {d.KatalogListe, {2200, 690, 2415, 1440}},
                                   {d.AvbrytKnappen, {2350, 2820, 1095, buttonHeight}}};
    };
    // The second constructor argument is a callable taking a text and a parent widget; here it
    // always returns false.
    LagreForm lagre(nullptr, [](const QString&, QWidget*) { return false; });
    Layout save{{4800, 3345}, shared(lagre, 430)};
    save.placed.insert(save.placed.end(), {{lagre.LagreSom, {960, 2320, 3680, 375}},
                                           {lagre.LagreKnappen, {3560, 2820, 1095, 430}}});
    ExpectLayout(lagre, save);

    HenteForm hente(nullptr, [](const QString&, QWidget*) { return false; });
    Layout open{{4800, 3255}, shared(hente, 360)};
    open.placed.insert(open.placed.end(), {{hente.Aapne, {960, 2320, 3680, 375}},
                                           {hente.FilType, {960, 2835, 1215, 315}},
                                           {hente.AapneKnappen, {3560, 2820, 1095, 360}}});
    ExpectLayout(hente, open);
}
