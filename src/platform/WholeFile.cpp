// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include "platform/FileFaults.h"
#include "platform/Translation.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <variant>

namespace {

WriteFaultInjector& Injector()
{
    static WriteFaultInjector injector;
    return injector;
}

// Runs the system call of a step, unless a test makes the step fail: then errno is set and -1 given.
template <typename Call>
auto Step(WriteStep step, Call call) -> decltype(call())
{
    if (Injector())
        if (const int error = Injector()(step); error != 0) {
            errno = error;
            return -1;
        }
    return call();
}

// The file the bytes go to, with links followed, and what stands there now.
struct Target {
    QByteArray path;
    QByteArray folder;
    QByteArray base;
    QString shownFolder;
    std::optional<struct stat> existing;
};

void SplitPath(Target& target)
{
    const qsizetype slash = target.path.lastIndexOf('/');
    target.folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.path.left(slash);
    target.base = target.path.mid(slash + 1);
    target.shownFolder = QFileInfo(QFile::decodeName(target.path)).absolutePath();
}

// A symbolic link is followed to the file it names; a link to nothing is replaced by the file.
std::optional<int> FollowLink(QByteArray& path)
{
    struct stat link {};
    if (lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return std::nullopt;
    char resolved[PATH_MAX];
    if (realpath(path.constData(), resolved) != nullptr)
        path = resolved;
    else if (errno != ENOENT)
        return errno;
    return std::nullopt;
}

// Where the bytes go, or why they cannot go there.
std::variant<Target, QString> TargetOf(const QString& name)
{
    if (name.isEmpty())
        return Tavik::tr("Det er ikke skrevet noe filnavn.");
    Target target;
    target.path = QFile::encodeName(name);
    const std::optional<int> linkFault = FollowLink(target.path);
    SplitPath(target);
    if (linkFault)
        return WriteFaultReason(*linkFault, target.shownFolder);
    struct stat now {};
    if (stat(target.path.constData(), &now) != 0)
        return errno == ENOENT ? std::variant<Target, QString>(target) : WriteFaultReason(errno, target.shownFolder);
    if (S_ISDIR(now.st_mode))
        return WriteFaultReason(EISDIR, target.shownFolder);
    if (!S_ISREG(now.st_mode))
        return NotRegularReason();
    if (faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0)
        return errno == EROFS ? WriteFaultReason(EROFS, target.shownFolder) : WriteProtectedReason();
    target.existing = now;
    return target;
}

// A name beside the target for the new file until it is complete: hidden, and unlike any other.
QByteArray TemporaryName(const Target& target)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target.folder + "/." + target.base + '.';
    for (int i = 0; i < 6; ++i)
        name += Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof Letters) - 1)];
    return name;
}

constexpr int TriesForAName = 100;

// The new file's life: made without a name where the system can (so a crash while writing leaves
// nothing), written, synced, given its name and renamed over the target. Whatever is left of it
// when a step fails is removed.
class Writing {
public:
    explicit Writing(Target target) : target_(std::move(target)) {}
    ~Writing()
    {
        if (fd_ >= 0)
            close(fd_);
        if (!named_.isEmpty())
            unlink(named_.constData());
    }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

    // The error number of the step that failed, or 0.
    int Run(const QByteArray& bytes)
    {
        const bool done = Open() && WriteAll(bytes) && KeepOwnerAndMode() && Sync() && Name() && Close() && Replace();
        if (!done)
            return error_ != 0 ? error_ : EIO;
        SyncFolder();
        return 0;
    }

private:
    bool Fail()
    {
        error_ = errno;
        return false;
    }

    bool Open()
    {
        if (access("/proc/self/fd", X_OK) == 0) {
            fd_ = Step(WriteStep::Create, [this] {
                return open(target_.folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            });
            if (fd_ >= 0)
                return true;
            // File systems without unnamed files refuse them so; any other refusal is the folder's.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return Fail();
        }
        for (int tries = 0; tries < TriesForAName; ++tries) {
            const QByteArray name = TemporaryName(target_);
            fd_ = Step(WriteStep::Create, [&name] {
                return open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            });
            if (fd_ >= 0) {
                named_ = name;
                return true;
            }
            if (errno != EEXIST)
                return Fail();
        }
        return Fail();
    }

    bool WriteAll(const QByteArray& bytes)
    {
        const char* next = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written =
                Step(WriteStep::Write, [&] { return write(fd_, next, static_cast<std::size_t>(left)); });
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                errno = written == 0 ? EIO : errno;
                return Fail();
            }
            next += written;
            left -= written;
        }
        return true;
    }

    // The owner first, as a change of owner may clear permissions. Where the system refuses (one
    // who may not give a file away, a file system without owners), the new file keeps the writer's.
    bool KeepOwnerAndMode()
    {
        if (!target_.existing)
            return true;
        const struct stat& old = *target_.existing;
        [[maybe_unused]] const bool owned =
            fchown(fd_, old.st_uid, old.st_gid) == 0 || fchown(fd_, static_cast<uid_t>(-1), old.st_gid) == 0;
        [[maybe_unused]] const bool permitted = fchmod(fd_, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
        return true;
    }

    bool Sync()
    {
        return Step(WriteStep::Sync, [this] { return fsync(fd_); }) == 0 || Fail();
    }

    // An unnamed file gets a name: the target's own when there is none yet, else one beside it.
    bool Name()
    {
        if (!named_.isEmpty())
            return true;
        const QByteArray open = "/proc/self/fd/" + QByteArray::number(fd_);
        const auto link = [&open](const QByteArray& name) {
            return Step(WriteStep::Link, [&] {
                return linkat(AT_FDCWD, open.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
            });
        };
        if (!target_.existing) {
            if (link(target_.path) == 0) {
                named_ = target_.path;
                placed_ = true;
                return true;
            }
            if (errno != EEXIST)
                return Fail();
        }
        for (int tries = 0; tries < TriesForAName; ++tries) {
            const QByteArray name = TemporaryName(target_);
            if (link(name) == 0) {
                named_ = name;
                return true;
            }
            if (errno != EEXIST)
                return Fail();
        }
        return Fail();
    }

    bool Close()
    {
        const int result = Step(WriteStep::Close, [this] { return close(fd_); });
        fd_ = -1;
        return result == 0 || Fail();
    }

    bool Replace()
    {
        if (!placed_ && Step(WriteStep::Rename, [this] { return rename(named_.constData(), target_.path.constData()); }) != 0)
            return Fail();
        named_.clear();
        return true;
    }

    // The new name is kept across a power cut too; a folder that cannot be synced still has it.
    void SyncFolder() const
    {
        const int folder = open(target_.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return;
        fsync(folder);
        close(folder);
    }

    Target target_;
    int fd_ = -1;
    QByteArray named_;     // the new file's name while it is not yet the target
    bool placed_ = false;  // named_ is the target itself, which did not exist before
    int error_ = 0;
};

}  // namespace

QString WriteWholeFile(const QString& name, const QByteArray& bytes)
{
    std::variant<Target, QString> target = TargetOf(name);
    if (const QString* refusal = std::get_if<QString>(&target))
        return *refusal;
    const bool existed = std::get<Target>(target).existing.has_value();
    const QString folder = std::get<Target>(target).shownFolder;
    const int error = Writing(std::move(std::get<Target>(target))).Run(bytes);
    if (error == 0)
        return {};
    const QString reason = WriteFaultReason(error, folder);
    return existed ? reason + u' ' + Tavik::tr("Den gamle filen er urørt.") : reason;
}

void InjectWriteFaults(WriteFaultInjector injector)
{
    Injector() = std::move(injector);
}
