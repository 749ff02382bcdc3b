// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallDisk.h"

#include "platform/RegularFile.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <variant>

namespace {

const QByteArray OldBytes = "the old graph\r\n";
// 20003 bytes, much longer than OldBytes, so a partial write or a mix of old and new cannot match
// either.
const QByteArray NewBytes = QByteArray(20000, 'n') + "end";

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be read gives a marker text, so it never compares equal to expected
    // contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// ASSERT inside a void helper leaves only Put on failure; the calling test goes on.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList NamesIn(const QString& folder)
{
    // Hidden and system entries are listed too, so a leftover dot-named temporary file is caught.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class WholeFileTest : public testing::Test {
protected:
    // Clears the fault hook even when a test stops on a failed ASSERT, so no faults leak into the
    // next test.
    ~WholeFileTest() override { InjectWriteFaults({}); }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // The steps a sound write takes on this file system (an unnamed file is linked; a named one is not).
    std::set<WriteStep> StepsTaken()
    {
        std::set<WriteStep> steps;
        // The hook only records each step it is called for and returns 0, so the write runs
        // without faults.
        InjectWriteFaults([&steps](WriteStep step) {
            steps.insert(step);
            return 0;
        });
        EXPECT_EQ(WriteWholeFile(Path("prøve.tvk"), OldBytes), QString());
        InjectWriteFaults({});
        // The probe file is removed so it never shows up in a test's NamesIn.
        QFile::remove(Path("prøve.tvk"));
        return steps;
    }

    QTemporaryDir dir;
};

TEST_F(WholeFileTest, WritesANewFileAndReplacesAnOldOneLeavingNothingElse)
{
    ASSERT_EQ(WriteWholeFile(Path("graf.tvk"), OldBytes), QString());
    EXPECT_EQ(Contents(Path("graf.tvk")), OldBytes);
    ASSERT_EQ(WriteWholeFile(Path("graf.tvk"), NewBytes), QString());
    EXPECT_EQ(Contents(Path("graf.tvk")), NewBytes);
    // Only the target name remains: no temporary file is left beside it.
    EXPECT_EQ(NamesIn(dir.path()), QStringList{"graf.tvk"});
}

struct InjectedFault {
    WriteStep step;
    // The errno value the hook returns at that step.
    int error;
    // Text that must appear in the reason WriteWholeFile returns.
    const char* reason;
};

TEST_F(WholeFileTest, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoNewOne)
{
    const InjectedFault faults[] = {
        {WriteStep::Create, ENOSPC, "Disken er full."},
        {WriteStep::Create, EACCES, "Du har ikke lov til å skrive i mappen"},
        {WriteStep::Write, ENOSPC, "Disken er full."},
        {WriteStep::Write, EDQUOT, "brukt opp plassen"},
        {WriteStep::Sync, EIO, "Disken meldte en feil"},
        {WriteStep::Link, ENOSPC, "Disken er full."},
        {WriteStep::Close, EIO, "Disken meldte en feil"},
        {WriteStep::Rename, EROFS, "skrivebeskyttet"},
    };
    // Faults are injected only at steps a fault-free write is seen to take here.
    const std::set<WriteStep> taken = StepsTaken();
    for (const InjectedFault& fault : faults) {
        if (!taken.contains(fault.step))
            continue;  // this file system writes without that step
        for (const bool existed : {true, false}) {
            SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(fault.step) << ", error " << fault.error
                                            << (existed ? ", over an old file" : ", a new file"));
            // Each round starts from a known state: no file, or the old one freshly written.
            QFile::remove(Path("graf.tvk"));
            if (existed)
                Put(Path("graf.tvk"), OldBytes);
            // The hook fails only at the chosen step, with that fault's errno.
            InjectWriteFaults([&fault](WriteStep step) { return step == fault.step ? fault.error : 0; });
            const QString reason = WriteWholeFile(Path("graf.tvk"), NewBytes);
            // The hook is cleared before the file is checked so the checks themselves are not
            // faulted.
            InjectWriteFaults({});
            EXPECT_TRUE(reason.contains(QString::fromUtf8(fault.reason))) << reason.toStdString();
            // The "old file untouched" sentence appears exactly when there was an old file.
            EXPECT_EQ(reason.contains("Den gamle filen er urørt."), existed) << reason.toStdString();
            if (existed) {
                EXPECT_EQ(Contents(Path("graf.tvk")), OldBytes);
            }
            // Neither case leaves a temporary file, and a failed new file leaves nothing at all.
            EXPECT_EQ(NamesIn(dir.path()), existed ? QStringList{"graf.tvk"} : QStringList{});
        }
    }
}

TEST_F(WholeFileTest, AFullDiskKeepsTheOldFileAndSaysSo)
{
    const SmallDisk disk(64);
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here; the injected faults cover the steps";
    Put(disk.Path("graf.tvk"), OldBytes);
    // The old file is written before the disk is filled, so replacing it has no room.
    disk.Fill();
    for (const QString& name : {QStringLiteral("graf.tvk"), QStringLiteral("ny.tvk")}) {
        SCOPED_TRACE(name.toStdString());
        const QString reason = WriteWholeFile(disk.Path(name), NewBytes);
        EXPECT_TRUE(reason.startsWith("Disken er full.")) << reason.toStdString();
        EXPECT_EQ(Contents(disk.Path("graf.tvk")), OldBytes);
        // Neither name adds an entry; the disk keeps only fyll and the untouched graf.tvk.
        EXPECT_EQ(disk.Names(), (QStringList{"fyll", "graf.tvk"}));
    }
}

TEST_F(WholeFileTest, ADiskWithoutFreeFileEntriesOrReadOnlyIsToldApartFromAFullOne)
{
    const SmallDisk entries(64, 8);
    if (!entries.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // With every file entry used, the reason must differ from the full-disk text.
    entries.UseEveryEntry();
    EXPECT_TRUE(WriteWholeFile(entries.Path("ny.tvk"), OldBytes).startsWith("Disken har ikke plass til flere filer"));
    const SmallDisk readOnly(64);
    Put(readOnly.Path("graf.tvk"), OldBytes);
    ASSERT_TRUE(readOnly.MakeReadOnly());
    // A read-only disk has its own reason, and the old file stays as it was.
    EXPECT_TRUE(WriteWholeFile(readOnly.Path("graf.tvk"), NewBytes).startsWith("Disken er skrivebeskyttet"));
    EXPECT_EQ(Contents(readOnly.Path("graf.tvk")), OldBytes);
}

TEST_F(WholeFileTest, AFileSavedOverKeepsItsOwnerAndPermissions)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another owner";
    Put(Path("graf.tvk"), OldBytes);
    // Owner, group and mode are all set to differ from what a fresh file would get.
    ASSERT_EQ(chown(QFile::encodeName(Path("graf.tvk")).constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(QFile::encodeName(Path("graf.tvk")).constData(), 0640), 0);
    ASSERT_EQ(WriteWholeFile(Path("graf.tvk"), NewBytes), QString());
    struct stat written {};
    ASSERT_EQ(stat(QFile::encodeName(Path("graf.tvk")).constData(), &written), 0);
    EXPECT_EQ(written.st_uid, 65534u);
    EXPECT_EQ(written.st_gid, 65534u);
    // The 07777 mask keeps the permission bits and drops the file-type bits.
    EXPECT_EQ(written.st_mode & 07777, 0640u);
}

TEST_F(WholeFileTest, ALinkWritesItsFileAndNoDeviceFifoOrFolderIsWrittenOver)
{
    Put(Path("graf.tvk"), OldBytes);
    // QFile::link makes a symbolic link; writing through it must replace the target's contents and
    // leave lenke.tvk a link.
    ASSERT_TRUE(QFile::link(Path("graf.tvk"), Path("lenke.tvk")));
    ASSERT_EQ(WriteWholeFile(Path("lenke.tvk"), NewBytes), QString());
    EXPECT_EQ(Contents(Path("graf.tvk")), NewBytes);
    EXPECT_TRUE(QFileInfo(Path("lenke.tvk")).isSymLink());

    // ring1 and ring2 point at each other, so resolving either never ends.
    ASSERT_TRUE(QFile::link(Path("ring2"), Path("ring1")));
    ASSERT_TRUE(QFile::link(Path("ring1"), Path("ring2")));
    ASSERT_TRUE(QFile::link("/dev/null", Path("null.png")));
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo.png")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("mappe.png"));
    const struct {
        const char* name;
        const char* reason;
    } refused[] = {
        {"ring1", "Navnet går i ring"},
        {"null.png", "ikke en vanlig fil"},
        {"fifo.png", "ikke en vanlig fil"},
        {"mappe.png", "Navnet er en mappe"},
        {"finnes-ikke/graf.tvk", "finnes ikke"},
    };
    // Each name must be refused with its own reason text.
    for (const auto& name : refused)
        EXPECT_TRUE(WriteWholeFile(Path(name.name), NewBytes).contains(QString::fromUtf8(name.reason))) << name.name;
    // After the refusals, /dev/null is still a character device, and the fifo is still a fifo
    // (lstat, so a link put in its place would not look like one).
    struct stat null {};
    ASSERT_EQ(stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
    struct stat fifo {};
    ASSERT_EQ(lstat(QFile::encodeName(Path("fifo.png")).constData(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
}

TEST_F(WholeFileTest, ReadingNeverBlocksAndGivesTheReason)
{
    // ReadRegularFile gives either the bytes or a reason text, and the check is which alternative
    // it holds.
    Put(Path("graf.tvk"), NewBytes);
    ASSERT_TRUE(QFile::link(Path("ring2"), Path("ring1")));
    ASSERT_TRUE(QFile::link(Path("ring1"), Path("ring2")));
    // No process writes to this fifo, so a plain blocking open for reading would wait forever; the
    // test only returns if the read refuses it.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo.tvk")).constData(), 0600), 0);
    // A link to /dev/zero, which never ends, must be refused as not a regular file.
    ASSERT_TRUE(QFile::link("/dev/zero", Path("null.tvk")));
    const struct {
        QString name;
        const char* reason;
    } refused[] = {
        {Path("finnes-ikke.tvk"), "Filen finnes ikke."},
        {Path("ring1"), "Navnet går i ring"},
        {Path("fifo.tvk"), "ikke en vanlig fil"},
        {Path("null.tvk"), "ikke en vanlig fil"},
        {dir.path(), "Navnet er en mappe"},
        {Path("graf.tvk/inni"), "ikke en mappe"},
    };
    for (const auto& name : refused) {
        const auto read = ReadRegularFile(name.name, 100);
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << name.name.toStdString();
        EXPECT_TRUE(std::get<QString>(read).contains(QString::fromUtf8(name.reason))) << std::get<QString>(read).toStdString();
    }
    const auto whole = ReadRegularFile(Path("graf.tvk"), 1000000);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(whole));
    EXPECT_EQ(std::get<QByteArray>(whole), NewBytes);
    // A limit below the file's size gives the first 101 bytes rather than a refusal.
    const auto cut = ReadRegularFile(Path("graf.tvk"), 101);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(cut));
    EXPECT_EQ(std::get<QByteArray>(cut), NewBytes.left(101));
}

TEST_F(WholeFileTest, TheSameFileIsKnownByItsIdentityNotItsName)
{
    Put(Path("graf.tvk"), OldBytes);
    Put(Path("annen.tvk"), OldBytes);
    ASSERT_TRUE(QFile::link(Path("graf.tvk"), Path("lenke.png")));
    // A hard link: a second name for the same file, not a link file.
    ASSERT_EQ(link(QFile::encodeName(Path("graf.tvk")).constData(), QFile::encodeName(Path("hard.png")).constData()), 0);
    EXPECT_TRUE(SameFile(Path("graf.tvk"), Path("lenke.png")));
    EXPECT_TRUE(SameFile(Path("graf.tvk"), Path("hard.png")));
    EXPECT_TRUE(SameFile(Path("graf.tvk"), dir.path() + "/./graf.tvk"));
    // Same contents under another file is not the same file, and a name that does not exist
    // matches nothing.
    EXPECT_FALSE(SameFile(Path("graf.tvk"), Path("annen.tvk")));
    EXPECT_FALSE(SameFile(Path("graf.tvk"), Path("ny.png")));
}

}  // namespace
