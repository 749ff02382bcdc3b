// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include "platform/FileFaults.h"
#include "platform/Translation.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

// Closes the file when reading ends, however it ends.
class OpenFile {
public:
    // The descriptor is owned from here on; a negative one from a failed open is held as it is and
    // never closed, so an open's result can be wrapped before it is checked.
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    // Copies are refused so that one descriptor is never closed twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// A folder gives the system's reason for EISDIR, and any other kind that is not a regular file
// gives the not-regular reason; only a regular file gives nullopt.
std::optional<QString> NotAFileReason(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return ReadFaultReason(EISDIR);
    if (!S_ISREG(status.st_mode))
        return NotRegularReason();
    return std::nullopt;
}

}  // namespace

std::variant<QByteArray, QString> ReadRegularFile(const QString& name, qsizetype mostBytes)
{
    if (name.isEmpty())
        return Tavik::tr("Det er ikke skrevet noe filnavn.");
    const QByteArray path = QFile::encodeName(name);
    struct stat status {};
    // The kind is looked at before opening, so that a device or a FIFO that is still one is never
    // opened at all.
    if (stat(path.constData(), &status) != 0)
        return ReadFaultReason(errno);
    if (const auto refusal = NotAFileReason(status))
        return *refusal;
    // Not blocking even if the name has become a FIFO since it was looked at.
    const OpenFile file(open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return ReadFaultReason(errno);
    // The kind is looked at again on the descriptor itself, as the name may have been given to
    // another file between stat and open.
    if (fstat(file.fd(), &status) != 0)
        return ReadFaultReason(errno);
    if (const auto refusal = NotAFileReason(status))
        return *refusal;
    QByteArray bytes;
    char buffer[65536];
    // Reads 64 KiB at a time until end of file or mostBytes, cutting the last piece so the result
    // never exceeds mostBytes: for mostBytes 100000, a file of 200000 bytes gives 65536 and then
    // 34464 of the next 65536. With mostBytes 0 nothing is read.
    while (bytes.size() < mostBytes) {
        const ssize_t got = read(file.fd(), buffer, sizeof buffer);
        // A read cut short by a signal is tried again, not told as a fault.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ReadFaultReason(errno);
        if (got == 0)
            break;
        bytes.append(buffer, std::min<qsizetype>(got, mostBytes - bytes.size()));
    }
    return bytes;
}

NameKind KindAt(const QString& name)
{
    struct stat status {};
    if (stat(QFile::encodeName(name).constData(), &status) != 0)
        return NameKind::Missing;
    if (S_ISREG(status.st_mode))
        return NameKind::RegularFile;
    return S_ISDIR(status.st_mode) ? NameKind::Folder : NameKind::Other;
}

// The result is true only when both names exist and have the same device and inode, so a missing
// name on either side gives false.
bool SameFile(const QString& first, const QString& second)
{
    struct stat a {};
    struct stat b {};
    return stat(QFile::encodeName(first).constData(), &a) == 0 && stat(QFile::encodeName(second).constData(), &b) == 0
           && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
