// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ShowModeless.h"

#include <QWidget>

void ShowModeless(QWidget& window)
{
    window.show();
    // A dialog centres itself over its parent at every showing until it counts as placed. The first
    // centring guesses the window frame and a pupil's drag does not count, so without this the
    // dialog would open somewhere else the next time.
    window.setAttribute(Qt::WA_Moved);
    window.raise();
    window.activateWindow();
}
