// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFileStore.h"

#include "files/GraphFileFormat.h"
#include "platform/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString Extension = QStringLiteral(".tvk");

[[noreturn]] void Fail(const QString& reason)
{
    throw GraphFileFault{reason};
}

}  // namespace

QString SaveFileName(const QString& typed)
{
    return typed.trimmed().endsWith(Extension, Qt::CaseSensitive) ? typed : typed + Extension;
}

QString ShownFileName(const QString& name)
{
    return QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath());
}

QByteArray ReadGraphFileBytes(const QString& name)
{
    if (name.isEmpty())
        Fail(Tavik::tr("Det er ikke skrevet noe filnavn."));
    const QFileInfo info(name);
    if (!info.exists())
        Fail(Tavik::tr("Filen finnes ikke."));
    if (info.isDir())
        Fail(Tavik::tr("Navnet er en mappe, ikke en fil."));
    // Devices and pipes could block or never end.
    if (!info.isFile())
        Fail(Tavik::tr("Navnet er ikke en vanlig fil."));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        Fail(Tavik::tr("Filen kan ikke leses. Har du lov til å lese den?"));
    const QByteArray bytes = file.read(MaxGraphFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        Fail(Tavik::tr("Filen kunne ikke leses ferdig."));
    return bytes;
}

void WriteGraphFileBytes(const QString& name, const QByteArray& bytes)
{
    const QFileInfo info(name);
    if (info.isDir())
        Fail(Tavik::tr("Navnet er en mappe, ikke en fil."));
    if (!info.absoluteDir().exists())
        Fail(Tavik::tr("Mappen %1 finnes ikke.").arg(QDir::toNativeSeparators(info.absolutePath())));
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        Fail(Tavik::tr("Filen kan ikke skrives her. Er mappen eller filen skrivebeskyttet?"));
    if (file.write(bytes) != bytes.size() || !file.commit())
        Fail(Tavik::tr("Filen kunne ikke skrives ferdig (er disken full?). En tidligere fil med samme navn er urørt."));
}
