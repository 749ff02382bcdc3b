// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Recovery.h"

#include "files/GraphFileFormat.h"
#include "graph/Graph.h"
#include "graph/GraphFileFields.h"
#include "platform/RegularFile.h"
#include "platform/Translation.h"
#include "platform/WholeFile.h"
#include "widgets/Question.h"
#include "window/GraphWindow.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

#include <optional>

namespace {

// A copy is written at most this long after a change.
constexpr int DelayMilliseconds = 2000;

const QString Prefix = QStringLiteral("recovery-");
const QString Extension = QStringLiteral(".tvk");

// Swaps the trailing Extension for ".lock", so "recovery-X.tvk" has the lock "recovery-X.lock".
// The name must end with Extension.
QString LockName(QString file)
{
    return file.replace(file.size() - Extension.size(), Extension.size(), QStringLiteral(".lock"));
}

// A recovery file: the name of the graph's file in UTF-8 on a line of its own, then the graph file.
QByteArray RecoveryBytes(const Graph& graph)
{
    return graph.FileName().toUtf8() + '\n' + EncodeGraphFile(CollectGraphFile(graph.Content()));
}

struct LeftWork {
    QString fileName;
    GraphFile file;
};

// Reads at most MaxGraphFileBytes plus 64 KiB, which leaves room for the name line.
std::optional<LeftWork> ReadLeftWork(const QString& name)
{
    std::variant<QByteArray, QString> read = ReadRegularFile(name, MaxGraphFileBytes + 64 * 1024);
    const QByteArray* bytes = std::get_if<QByteArray>(&read);
    // Nothing when the file cannot be read, when it has no line break, or when the graph part does
    // not decode.
    if (!bytes)
        return std::nullopt;
    // Only the first line break splits the name from the graph, so the graph bytes may hold
    // further line breaks.
    const qsizetype end = bytes->indexOf('\n');
    if (end < 0)
        return std::nullopt;
    try {
        return LeftWork{QString::fromUtf8(bytes->left(end)), DecodeGraphFile(bytes->mid(end + 1))};
    } catch (const GraphFileFault&) {
        return std::nullopt;
    }
}

bool WantsItBack(QWidget* parent)
{
    const Question question{
        Tavik::tr("Tavik ble avsluttet uten at arbeidet ble lagret. Vil du hente det tilbake?"),
        {{Tavik::tr("Hent tilbake"), ButtonRole::Accept}, {Tavik::tr("Forkast"), ButtonRole::Destructive}},
        0,
        0};
    // Button 0 is "Hent tilbake". Only that answer returns true.
    return Ask(parent, question) == 0;
}

}  // namespace

QString RecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

RecoveryKeeper::RecoveryKeeper(Graph& graph, const QString& folder)
    : graph_(graph), file_(QDir(folder).filePath(Prefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + Extension))
{
    // The folder is made before the lock, since the lock file stands in it.
    QDir().mkpath(folder);
    lock_ = std::make_unique<QLockFile>(LockName(file_));
    // Tries once without waiting.
    lock_->tryLock(0);
    delay_.setSingleShot(true);
    delay_.setInterval(DelayMilliseconds);
    connect(&delay_, &QTimer::timeout, this, &RecoveryKeeper::Keep);
    // Both changes of content and changes of file state, such as a save, come to GraphChanged.
    connect(&graph_, &Graph::Changed, this, &RecoveryKeeper::GraphChanged);
    connect(&graph_, &Graph::FileStateChanged, this, &RecoveryKeeper::GraphChanged);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // The lock_ member is destroyed after this body, so the file is gone before the lock is
    // released.
    QFile::remove(file_);
}

void RecoveryKeeper::GraphChanged()
{
    // An unmodified graph is handled at once, so its copy goes right after a save. For a modified
    // one, a running timer is not restarted. Example: changes at 0, 1 and 1.5 s give one write at
    // 2 s, not a write postponed for as long as changes keep coming.
    if (!graph_.IsModified())
        Keep();
    else if (!delay_.isActive())
        delay_.start();
}

void RecoveryKeeper::Keep()
{
    // Stopped first so that a direct call leaves no second write pending.
    delay_.stop();
    if (!graph_.IsModified()) {
        QFile::remove(file_);
        return;
    }
    try {
        // A copy that cannot be written is no reason to trouble the pupil: the next change tries again.
        WriteWholeFile(file_, RecoveryBytes(graph_));
    } catch (const GraphFileFault&) {
    }
}

void OfferLeftWork(GraphWindow& window, const QString& folder)
{
    const QDir dir(folder);
    // Sorted by QDir::Time, so the newest file is tried first.
    for (const QString& entry : dir.entryList({Prefix + QLatin1Char('*') + Extension}, QDir::Files, QDir::Time)) {
        const QString name = dir.filePath(entry);
        QLockFile lock(LockName(name));
        // A lock that cannot be taken here is held by a run that is still alive.
        if (!lock.tryLock(0))
            continue;  // another run of the program keeps it
        const std::optional<LeftWork> work = ReadLeftWork(name);
        if (work && WantsItBack(window.widget())) {
            Graph& graph = window.graph();
            graph.Open(ApplyGraphFile(graph.Content(), work->file), work->fileName, false);
        }
        // Removed while this loop's lock is still held, whether the work was taken back or not.
        QFile::remove(name);
        // Only the first readable file is offered on a start; older ones wait for the next start.
        // Unreadable ones are removed and the loop goes on.
        if (work)
            return;
    }
}
