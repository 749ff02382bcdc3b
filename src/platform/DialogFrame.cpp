/*
 * Makes a QDialog a non-modal window of fixed size, with the size converted from twips, and only a
 * title bar and close button.
 */
#include "platform/DialogFrame.h"

#include "platform/Twips.h"

#include <QDialog>

void MakeFixedDialog(QDialog& dialog, int widthTwips, int heightTwips)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(Twips(widthTwips), Twips(heightTwips));
    dialog.setModal(false);
}
