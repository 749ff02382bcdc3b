// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTavik.h"

#include <QProcess>
#include <QProcessEnvironment>

TavikRun RunTavik(const QStringList& arguments, const QStringList& wrapper)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess tavik;
    tavik.setProcessEnvironment(environment);
    if (wrapper.isEmpty())
        tavik.start(QStringLiteral(TAVIK_BINARY), arguments);
    else
        tavik.start(wrapper.front(), wrapper.mid(1) + QStringList{QStringLiteral(TAVIK_BINARY)} + arguments);
    // A program that does not end in time counts as failed, not with the exit status it never gave.
    const bool ended = tavik.waitForFinished(60000);
    return {ended && tavik.exitStatus() == QProcess::NormalExit ? tavik.exitCode() : -1,
            QString::fromUtf8(tavik.readAllStandardOutput()), QString::fromUtf8(tavik.readAllStandardError())};
}
