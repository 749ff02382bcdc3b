// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowTitle.h"

#include "platform/Translation.h"

#include <QFileInfo>

QString WindowTitle(const QString& programTitle, const QString& fileName, bool modified)
{
    if (fileName.isEmpty() && !modified)
        return programTitle;
    // A path is cut down to its file name. For example, an unsaved graph that has no file gives
    // "Uten navn* – " followed by the program's title.
    const QString name = fileName.isEmpty() ? Tavik::tr("Uten navn") : QFileInfo(fileName).fileName();
    return QStringLiteral("%1%2 – %3").arg(name, modified ? QStringLiteral("*") : QString(), programTitle);
}
