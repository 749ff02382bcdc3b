// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translation.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Every translated text handed out, with the Bokmål it came from, so that a caption already on
// the screen can be looked up and given anew when the language changes.
QHash<QString, QString>& HandedOut()
{
    static QHash<QString, QString> texts;
    return texts;
}

}  // namespace

QString Tavik::tr(const char* bokmaal)
{
    QString shown = QCoreApplication::translate("Tavik", bokmaal);
    HandedOut().insert(shown, QString::fromUtf8(bokmaal));
    return shown;
}

QString BokmaalOf(const QString& shown)
{
    return HandedOut().value(shown);
}
