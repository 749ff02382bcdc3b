// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small file systems for the tests of full disks and write-protected folders: a tmpfs of a few
// kilobytes mounted in a scratch folder, where the test may mount one (as root, with the right to
// mount), and an unprivileged user to run the program as.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SmallDisk {
public:
    // A tmpfs of `kilobytes`, with room for `files` file entries when given.
    explicit SmallDisk(int kilobytes, int files = 0);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False where no file system could be mounted here; the test is then skipped.
    bool Mounted() const { return mounted_; }
    QString Path(const QString& name = {}) const;

    // Writes a file of the name until the disk is full, so that no further block can be had.
    void Fill(const QString& name = QStringLiteral("fyll")) const;
    // Makes files until no file entry is left.
    void UseEveryEntry() const;
    // Mounts the disk again read-only.
    bool MakeReadOnly() const;

    // Every name in the disk's top folder, hidden ones included.
    QStringList Names() const;

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// Where a test saves onto a full disk: a small tmpfs, filled up, where the test may mount one;
// elsewhere a folder of the test's own in which every write fails as on a full disk, until the
// full disk is gone.
class FullDisk {
public:
    explicit FullDisk(const QString& elsewhere);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString Path(const QString& name) const;
    // From now on nothing more fits.
    void Fill() const;

private:
    SmallDisk disk_{64};
    QString elsewhere_;
};

// An unprivileged user the tests can run the program as ("nobody"), when the tests run as root
// and setpriv is there; empty otherwise.
QStringList AsUnprivilegedUser();
