// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileFaults.h"

#include "platform/Translation.h"

#include <QDir>

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

namespace {

// Every file entry of the file system is in use, though blocks may be free.
bool OutOfFileEntries(const QString& folder)
{
    // The result is true only when the call succeeds, the file system counts entries at all
    // (f_files > 0), and no entry is free to unprivileged users (f_favail == 0).
    struct statvfs room {};
    return statvfs(QFile::encodeName(folder).constData(), &room) == 0 && room.f_files > 0 && room.f_favail == 0;
}

// The reasons a name gives, the same for reading and writing; empty for other errors.
QString NameFaultReason(int error)
{
    // Faults of the name itself. ReadFaultReason and WriteFaultReason ask here first and use their
    // own cases only when the text comes back empty.
    switch (error) {
    case ELOOP:
        return Tavik::tr("Navnet går i ring: det er en løkke av symbolske lenker.");
    case ENAMETOOLONG:
        return Tavik::tr("Navnet er for langt.");
    case ENOTDIR:
        return Tavik::tr("En del av navnet er ikke en mappe.");
    case EISDIR:
        return Tavik::tr("Navnet er en mappe, ikke en fil.");
    default:
        return {};
    }
}

// The system's own words, for an error no reason above covers.
QString SystemWords(int error)
{
    // strerror gives the C library's words in the locale's encoding, so they are decoded with
    // fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

QString ReadFaultReason(int error)
{
    // Name faults come first, so ELOOP or EISDIR read the same when reading as when writing.
    if (const QString reason = NameFaultReason(error); !reason.isEmpty())
        return reason;
    switch (error) {
    case ENOENT:
        return Tavik::tr("Filen finnes ikke.");
    case EACCES:
    case EPERM:
        return Tavik::tr("Filen kan ikke leses. Har du lov til å lese den?");
    default:
        // Any other number, such as EIO, ends here, with the system's words in parentheses.
        return Tavik::tr("Filen kunne ikke leses ferdig (%1).").arg(SystemWords(error));
    }
}

QString WriteFaultReason(int error, const QString& folder)
{
    if (const QString reason = NameFaultReason(error); !reason.isEmpty())
        return reason;
    // The folder is shown with the platform's separators; only the permission and missing-folder
    // reasons use it.
    const QString shownFolder = QDir::toNativeSeparators(folder);
    switch (error) {
    // ENOSPC stands both for no free blocks and for no free file entries, so the folder's file
    // system is asked which one applies.
    case ENOSPC:
        return OutOfFileEntries(folder) ? Tavik::tr("Disken har ikke plass til flere filer (alle filplassene er brukt).")
                                        : Tavik::tr("Disken er full.");
    case EDQUOT:
        return Tavik::tr("Du har brukt opp plassen du har fått på disken.");
    case EFBIG:
        return Tavik::tr("Filen blir for stor for disken.");
    case EROFS:
        return Tavik::tr("Disken er skrivebeskyttet: den kan bare leses.");
    case EACCES:
    case EPERM:
        return Tavik::tr("Du har ikke lov til å skrive i mappen %1.").arg(shownFolder);
    case ENOENT:
        return Tavik::tr("Mappen %1 finnes ikke.").arg(shownFolder);
    case EIO:
        return Tavik::tr("Disken meldte en feil under skrivingen.");
    default:
        return Tavik::tr("Filen kunne ikke skrives (%1).").arg(SystemWords(error));
    }
}

QString NotRegularReason()
{
    return Tavik::tr("Navnet er ikke en vanlig fil, men en enhet, en FIFO eller en sokkel.");
}

QString WriteProtectedReason()
{
    return Tavik::tr("Filen er skrivebeskyttet.");
}
