// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallDisk.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/mount.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>

// Nothing is mounted unless the scratch folder was made and the process runs with effective user
// id 0, and a refused mount also leaves mounted_ false. For 64 kilobytes and no file count the
// options read size=64k,mode=1777; that mode lets an unprivileged user write there too.
SmallDisk::SmallDisk(int kilobytes, int files)
{
    if (!folder_.isValid() || geteuid() != 0)
        return;
    QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=1777";
    if (files > 0)
        options += ",nr_inodes=" + QByteArray::number(files);
    mounted_ = mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH lets the unmount go through even while a file on the disk is still open. The
    // folder itself is removed afterwards, when folder_ is destroyed.
    if (mounted_)
        umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

QString SmallDisk::Path(const QString& name) const
{
    return name.isEmpty() ? folder_.path() : folder_.filePath(name);
}

// Blocks of 512 bytes go in until a write takes nothing or fails, as on a full disk. A file that
// cannot be opened leaves the disk as it is.
void SmallDisk::Fill(const QString& name) const
{
    const int fd = open(QFile::encodeName(Path(name)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return;
    const QByteArray block(512, 'x');
    while (write(fd, block.constData(), static_cast<std::size_t>(block.size())) > 0) {
    }
    // Single bytes fill what is left of the last block.
    while (write(fd, "x", 1) > 0) {
    }
    close(fd);
}

void SmallDisk::UseEveryEntry() const
{
    for (int i = 0;; ++i) {
        // Empty files tom0, tom1 and onward are made until open fails; the loop has no other way
        // to end.
        const int fd = open(QFile::encodeName(Path(QStringLiteral("tom%1").arg(i))).constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0)
            return;
        close(fd);
    }
}

bool SmallDisk::MakeReadOnly() const
{
    return mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

QStringList SmallDisk::Names() const
{
    return QDir(Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

FullDisk::FullDisk(const QString& elsewhere) : elsewhere_(elsewhere) {}

FullDisk::~FullDisk()
{
    // An empty function takes the injected write faults away again, so later tests write normally.
    InjectWriteFaults({});
}

QString FullDisk::Path(const QString& name) const
{
    return disk_.Mounted() ? disk_.Path(name) : elsewhere_ + u'/' + name;
}

void FullDisk::Fill() const
{
    // Without a mount, every Write step fails with ENOSPC and every other step is left to succeed.
    if (disk_.Mounted())
        disk_.Fill();
    else
        InjectWriteFaults([](WriteStep step) { return step == WriteStep::Write ? ENOSPC : 0; });
}

QStringList AsUnprivilegedUser()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (geteuid() != 0 || setpriv.isEmpty())
        return {};
    return {setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")};
}
