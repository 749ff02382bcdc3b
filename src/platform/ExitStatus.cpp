// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ExitStatus.h"

#include <QTextStream>

int Refuse(const QString& message, int status)
{
    // The stream is a temporary, so the line is flushed when it is destroyed.
    QTextStream(stderr) << message << '\n';
    return status;
}
