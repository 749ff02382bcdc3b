// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcon.h"

// Each size is named with its file, so that an image is read only when a size is shown.
QIcon TavikIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/tavik.png").arg(size), QSize(size, size));
    return icon;
}
