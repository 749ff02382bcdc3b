// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniText.h"
#include "platform/Settings.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

namespace {

// Values that take every rule of the INI form: separators, quotes, escapes, blanks at the ends,
// a leading "@", letters beyond ASCII and control characters followed by hex digits.
const QVariantMap Awkward{
    {"language", "nn"},
    {"plain", "/home/elev/graf.tvk"},
    {"separators", "a,b;c=d"},
    {"quotes", "\"sitat\" og \\skråstrek\\"},
    {"blanks", "  innrykk og hale  "},
    {"at", "@Variant(ikke en variant)"},
    {"letters", "æøå ÷ Ω"},
    {"controls", QString("linje\nny\tfane\x01" "abc\x7f" "f")},
    {"empty", ""},
    {"recentFiles", QStringList{"/a, b.tvk", "/c;d.tvk", " e ", "@f", "/g.tvk"}},
    {"eksport/bredde", "19,8"},
    {"eksport/dypere/fil", "/h.png"},
};

// A list of one text reads back as the text, as in QSettings: compared as lists where a list was kept.
void ExpectSameValues(const QVariantMap& found, const QVariantMap& expected)
{
    // QVariantMap keeps its keys sorted, so this compares the key sets and rejects any key that is
    // extra or missing.
    ASSERT_EQ(found.keys(), expected.keys());
    for (auto value = expected.begin(); value != expected.end(); ++value) {
        // Only values kept as lists are compared as lists. Any other value is compared as its
        // text.
        if (value->typeId() == QMetaType::QStringList)
            EXPECT_EQ(found.value(value.key()).toStringList(), value->toStringList()) << value.key().toStdString();
        else
            EXPECT_EQ(found.value(value.key()).toString(), value->toString()) << value.key().toStdString();
    }
}

TEST(IniText, ValuesComeBackAsTheyWereKept)
{
    // A round trip through our writer and our reader alone.
    ExpectSameValues(ReadIniText(IniText(Awkward)), Awkward);
}

TEST(IniText, QSettingsReadsOurFilesAndWeReadItsFiles)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath("ours.conf");
    QFile file(ours);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(IniText(Awkward));
    file.close();
    const QSettings read(ours, QSettings::IniFormat);
    QVariantMap readByQt;
    for (const QString& key : read.allKeys())
        readByQt.insert(key, read.value(key));
    ExpectSameValues(readByQt, Awkward);

    const QString theirs = dir.filePath("theirs.conf");
    {
        // The QSettings is closed with its scope, so its file is written before it is read below.
        QSettings written(theirs, QSettings::IniFormat);
        for (auto value = Awkward.begin(); value != Awkward.end(); ++value)
            written.setValue(value.key(), *value);
        written.setValue("eksport/farger", true);
    }
    QFile written(theirs);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QVariantMap expected = Awkward;
    // QSettings writes the bool as the text true, which our reader returns as text.
    expected.insert("eksport/farger", "true");
    ExpectSameValues(ReadIniText(written.readAll()), expected);
}

// The settings in a folder of the test's own, as the user's configuration folder.
class SettingsTest : public testing::Test {
protected:
    SettingsTest() : previous(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    ~SettingsTest() override
    {
        // Clears both injected hooks and restores the environment so other tests see real writes.
        InjectWriteFaults({});
        ShowSettingsFaultsBy({});
        qputenv("XDG_CONFIG_HOME", previous);
    }
    QByteArray FileBytes() const
    {
        QFile file(SettingsFileName());
        // A missing or unopenable file gives empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir config;
    QByteArray previous;
};

TEST_F(SettingsTest, KeptValuesAreReadBackAndForgotten)
{
    EXPECT_TRUE(SettingsFileName().startsWith(config.path()));
    EXPECT_FALSE(Setting("language").isValid());
    KeepSettings({{"language", "en"}, {"recentFiles", QStringList{"/a.tvk", "/b.tvk"}}});
    // A second KeepSettings merges its values with the ones already kept; the first call's values
    // remain.
    KeepSettings({{"eksport/dpi", "300"}});
    EXPECT_EQ(Setting("language").toString(), "en");
    EXPECT_EQ(Setting("recentFiles").toStringList(), (QStringList{"/a.tvk", "/b.tvk"}));
    EXPECT_EQ(Setting("eksport/dpi").toString(), "300");
    // An invalid QVariant removes that key and leaves the others in place.
    KeepSettings({{"language", QVariant()}});
    EXPECT_FALSE(Setting("language").isValid());
    EXPECT_EQ(Setting("eksport/dpi").toString(), "300");
}

TEST_F(SettingsTest, AFailedWriteKeepsTheFileAndIsTold)
{
    KeepSettings({{"language", "en"}});
    const QByteArray before = FileBytes();
    QStringList told;
    ShowSettingsFaultsBy([&told](const QString& message) { told << message; });
    // Only the write step fails, with ENOSPC. The file keeps its old bytes, one message reports
    // that the disk is full, and the old value is still read.
    InjectWriteFaults([](WriteStep step) { return step == WriteStep::Write ? ENOSPC : 0; });
    KeepSettings({{"language", "nn"}});
    EXPECT_EQ(FileBytes(), before);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains("Disken er full.")) << told.front().toStdString();
    EXPECT_EQ(Setting("language").toString(), "en");
}

TEST_F(SettingsTest, ASettingsFileThatIsNoFileIsNeitherReadNorWrittenOver)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFileName()).absolutePath()));
    // A named pipe takes the place of the settings file.
    ASSERT_EQ(mkfifo(QFile::encodeName(SettingsFileName()).constData(), 0600), 0);
    EXPECT_FALSE(Setting("language").isValid());
    KeepSettings({{"language", "en"}});
    struct stat fifo {};
    // lstat checks the path itself, so a regular file written in place of the pipe would fail
    // S_ISFIFO.
    ASSERT_EQ(lstat(QFile::encodeName(SettingsFileName()).constData(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
}

}  // namespace
