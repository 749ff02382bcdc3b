// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pupil.h"
#include "SessionActions.h"

#include "app/TavikWindow.h"
#include "files/GraphFiles.h"
#include "graph/Repair.h"
#include "platform/Conversions.h"
#include "widgets/MessageBox.h"
#include "widgets/Question.h"
#include "platform/Random.h"
#include "print/PrintJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace {

// An action that takes longer than this counts as hanging: processor time of the window's thread,
// so that neither other work on the machine nor the special points' search on its own thread
// counts. The sanitized build runs several times slower: it plays shorter sessions and gives each
// action more time.
#ifdef TAVIK_SANITIZED_SESSION
constexpr int ActionsPerSession = 500;
constexpr qint64 LongestActionMs = 10000;
#else
constexpr int ActionsPerSession = 2000;
constexpr qint64 LongestActionMs = 1000;
#endif

// The processor time the calling thread has had.
qint64 ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// A session on the main window as a pupil plays it: messages collected instead of shown, no
// printer (a printout goes to a PDF file in the session's folder), the exercise's random points
// drawn from the pupil's generator, and the folder as the current directory.
class RandomSession : public testing::TestWithParam<std::uint64_t> {
protected:
    RandomSession() : pupil(GetParam()), previous(QDir::currentPath())
    {
        QDir::setCurrent(folder.path());
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
        // "Ikke lagre" or "Avbryt" to unsaved work ("Lagre" of a graph without a file would ask for
        // a name in a dialog of its own); "Erstatt" or "Avbryt" to another file.
        previousAnswers = InterceptQuestions([this](const Question& question) {
            return question.buttons.size() == 3 ? 1 + pupil.Pick(2) : pupil.Pick(2);
        });
        InjectPrinterLookup([] { return QPrinterInfo(); });
        InjectPdfFileQuestion([this](QWidget*) { return folder.filePath("utskrift.pdf"); });
        InjectRandomSource([this] { return pupil.Uniform(); });
        window.resize(900, 700);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~RandomSession() override
    {
        InterceptMessages({});
        InterceptQuestions(previousAnswers);
        InjectPrinterLookup({});
        InjectPdfFileQuestion({});
        InjectRandomSource({});
        QDir::setCurrent(previous);
    }

    const SessionAction& NextAction()
    {
        static const int total = [] {
            int sum = 0;
            for (const SessionAction& action : SessionActions())
                sum += action.weight;
            return sum;
        }();
        int draw = pupil.Pick(total);
        for (const SessionAction& action : SessionActions()) {
            if (draw < action.weight)
                return action;
            draw -= action.weight;
        }
        return SessionActions().back();
    }

    // Empty when the document's ranges and units are finite numbers in order, and it holds what is
    // drawn: nothing in it that the repairs would replace.
    QString StateFault()
    {
        const GraphState& view = window.graph().State();
        const double values[] = {view.Xmin, view.Xmaks, view.Ymin, view.Ymaks, view.Xenh, view.Yenh};
        for (double value : values)
            if (!std::isfinite(value))
                return QStringLiteral("a range or unit that is not finite");
        if (!(view.Xmin < view.Xmaks && view.Ymin < view.Ymaks))
            return QStringLiteral("a range out of order: x from %1 to %2, y from %3 to %4")
                .arg(LocaleText(view.Xmin).c_str(), LocaleText(view.Xmaks).c_str(), LocaleText(view.Ymin).c_str(),
                     LocaleText(view.Ymaks).c_str());
        if (!(view.Xenh > 0 && view.Yenh > 0))
            return QStringLiteral("a unit that is not positive: %1 and %2")
                .arg(LocaleText(view.Xenh).c_str(), LocaleText(view.Yenh).c_str());
        if (Repaired(window.graph().Content()) != window.graph().Content())
            return QStringLiteral("the document holds something the redraw cannot draw as it stands");
        return {};
    }

    QByteArray Saved(Graph& graph, const QString& name)
    {
        if (!SaveGraphFile(graph, folder.filePath(name), nullptr))
            return {};
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Empty when what the window holds, saved, opened in another window, drawn there and saved
    // again, gives the same bytes. A window holding what the format cannot carry is refused with a
    // message. The document holds what is drawn, so the first file is already the fixed point.
    QString RoundTripFault()
    {
        const qsizetype before = messages.size();
        const QByteArray first = Saved(window.graph(), "runde1.tvk");
        if (first.isEmpty())
            return messages.size() > before ? QString() : QStringLiteral("saving failed without a message");
        const QByteArray again = Reopened("runde1.tvk", "runde2.tvk");
        if (again.isEmpty())
            return QStringLiteral("the saved file was not opened and saved again: ") + messages.value(messages.size() - 1);
        return again == first ? QString()
                              : QStringLiteral("saved, opened and saved again, the file differs:\n") +
                                    Differences(first, again);
    }

    QByteArray Reopened(const QString& name, const QString& savedAs)
    {
        if (!OpenGraphFile(other.graph(), folder.filePath(name), nullptr))
            return {};
        QCoreApplication::processEvents();  // the graph opened is drawn
        return Saved(other.graph(), savedAs);
    }

    static QString Differences(const QByteArray& expected, const QByteArray& found)
    {
        const QList<QByteArray> before = expected.split('\n'), after = found.split('\n');
        QString lines;
        for (qsizetype line = 0; line < std::max(before.size(), after.size()); ++line)
            if (before.value(line) != after.value(line))
                lines += QStringLiteral("line %1 was  %2\nand became %3\n")
                             .arg(line + 1)
                             .arg(QString::fromLatin1(before.value(line).left(200)),
                                  QString::fromLatin1(after.value(line).left(200)));
        return lines;
    }

    Pupil pupil;
    QTemporaryDir folder;
    QString previous;
    QStringList messages;
    QuestionSink previousAnswers;
    TavikWindow window;
    TavikWindow other;  // where each save is opened again
};

TEST_P(RandomSession, EveryActionReturnsSoonAndLeavesASoundGraphThatSavesAsItOpens)
{
    std::cout << "Random session, seed " << GetParam() << "; TAVIK_SESSION_TRACE=1 prints each action as it starts\n";
    const bool trace = std::getenv("TAVIK_SESSION_TRACE") != nullptr;
    SessionPlace place{window, pupil, folder.path()};
    QStringList played;
    for (int n = 0; n < ActionsPerSession; ++n) {
        const SessionAction& action = NextAction();
        if (trace)
            std::cerr << n << " " << action.name << std::endl;
        const qint64 start = ThreadMilliseconds();
        const qsizetype before = messages.size();
        const QString done = action.play(place);
        QCoreApplication::processEvents();  // as the event loop runs between a pupil's actions
        const qint64 ms = ThreadMilliseconds() - start;
        played << QStringLiteral("%1 %2: %3").arg(n).arg(action.name, done);
        for (qsizetype m = before; m < messages.size(); ++m)
            played << QStringLiteral("    message: ") + messages[m].simplified();
        QString fault = ms > LongestActionMs ? QStringLiteral("took %1 ms").arg(ms) : StateFault();
        if (fault.isEmpty())
            fault = RoundTripFault();
        if (!fault.isEmpty()) {
            ADD_FAILURE() << "Seed " << GetParam() << ", action " << n << ": " << fault.toStdString() << "\n"
                          << played.join('\n').toStdString();
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSession, testing::Values(1, 2, 3));

}  // namespace
