// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "files/GraphFiles.h"
#include "graph/Graph.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace {

// Standard output, caught in a file while it lives.
class CaughtOutput {
public:
    CaughtOutput()
    {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        EXPECT_TRUE(file_.open());
        dup2(file_.handle(), STDOUT_FILENO);
    }
    ~CaughtOutput() { Restore(); }

    QString Text()
    {
        Restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    void Restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
    }

    QTemporaryFile file_;
    int saved_ = -1;
};

// Whether any event reached a widget or a window while it watched: one that is made gets some (its
// children added, its polish), even when it is gone again before the work ends.
class WindowWatch : public QObject {
public:
    WindowWatch() { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }

    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        seen = seen || watched->isWidgetType() || watched->isWindowType();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// The command line's work on a graph file reads it into a document and answers on the terminal:
// in the program's own process it makes no widget and no window. By hand: x^2 - 4 is 0 at -2 and
// 2 and lowest at (0, -4).
TEST(WindowlessWork, AnalyseAndExportMakeNoWindow)
{
    QTemporaryDir dir;
    const QString graphFile = dir.filePath(QStringLiteral("graf.tvk"));
    Graph graph;
    graph.Edit([](GraphContent& c) { c.functions[0].FavX = QStringLiteral("x^2-4"); });
    ASSERT_TRUE(SaveGraphFile(graph, graphFile, nullptr));
    const QString picture = dir.filePath(QStringLiteral("graf.png"));
    const struct {
        QStringList arguments;
        QString output;
    } runs[] = {
        {{QStringLiteral("--analyse"), graphFile},
         QStringLiteral("f\tnullpunkt\t-2\t0\nf\tnullpunkt\t2\t0\nf\tbunnpunkt\t0\t-4\n")},
        {{QStringLiteral("--export"), picture, graphFile}, QString()},
    };
    ASSERT_TRUE(QApplication::allWidgets().isEmpty());
    for (const auto& run : runs) {
        SCOPED_TRACE(run.arguments.join(u' ').toStdString());
        CaughtOutput output;
        WindowWatch watch;
        const auto answer = RunCommandLine(QStringList{QStringLiteral("tavik")} + run.arguments);
        ASSERT_TRUE(std::holds_alternative<int>(answer));
        EXPECT_EQ(std::get<int>(answer), 0);
        EXPECT_EQ(output.Text(), run.output);
        EXPECT_FALSE(watch.seen);
        EXPECT_TRUE(QApplication::allWidgets().isEmpty());
    }
    EXPECT_GT(QFileInfo(picture).size(), 0);
}
