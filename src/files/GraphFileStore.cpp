// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFileStore.h"

#include "files/GraphFileFormat.h"
#include "platform/RegularFile.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <variant>

namespace {

// Compared case-sensitively, so "a.TVK" is saved as "a.TVK.tvk".
const QString Extension = QStringLiteral(".tvk");

[[noreturn]] void Fail(const QString& reason)
{
    throw GraphFileFault{reason};
}

}  // namespace

QString SaveFileName(const QString& typed)
{
    // The blanks are trimmed only for the test. " a.tvk " is returned unchanged, blanks included.
    return typed.trimmed().endsWith(Extension, Qt::CaseSensitive) ? typed : typed + Extension;
}

QString ShownFileName(const QString& name)
{
    return QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath());
}

QByteArray ReadGraphFileBytes(const QString& name)
{
    // Asking for one byte more than allowed lets an oversized file reach DecodeGraphFile at more
    // than the limit, where it is refused as too large rather than read cut short.
    std::variant<QByteArray, QString> read = ReadRegularFile(name, MaxGraphFileBytes + 1);
    if (const QString* reason = std::get_if<QString>(&read))
        Fail(*reason);
    return std::get<QByteArray>(std::move(read));
}

void WriteGraphFileBytes(const QString& name, const QByteArray& bytes)
{
    // An empty reason means the write succeeded.
    const QString reason = WriteWholeFile(name, bytes);
    if (!reason.isEmpty())
        Fail(reason);
}
