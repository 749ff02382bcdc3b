// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work kept for a crash: while the graph has unsaved changes, a copy of it stands in a recovery file
// of this program run in the user's data folder, written a few seconds after each change. It goes
// when the graph is saved or unchanged again and when the program ends normally. A run that ended
// without that leaves its file, and the next start offers the work back.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class Graph;
class GraphWindow;

// Where the recovery files stand: the user's data folder.
QString RecoveryFolder();

class RecoveryKeeper : public QObject {
public:
    RecoveryKeeper(Graph& graph, const QString& folder);
    // A normal end: the copy goes.
    ~RecoveryKeeper() override;

    // The file this run keeps its copy in.
    const QString& FileName() const { return file_; }
    // Writes or removes the copy at once, as the graph stands.
    void Keep();

private:
    void GraphChanged();

    Graph& graph_;
    QString file_;
    std::unique_ptr<QLockFile> lock_;  // held while this run lives, so no other run takes the file
    QTimer delay_;
};

// The work of the newest run that ended without saving, if any: asks "Tavik ble avsluttet uten at
// arbeidet ble lagret. Vil du hente det tilbake?" ("Hent tilbake", also on Escape, / "Forkast").
// "Hent tilbake" puts it in the window's graph, unsaved and with the name of its file (where this
// run keeps it from now on); either answer removes that run's file. A file that is no graph is
// removed without a question, as nothing could be brought back from it.
void OfferLeftWork(GraphWindow& window, const QString& folder);
