// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pupil.h"
#include "SessionActions.h"

#include "app/TavikWindow.h"
#include "files/GraphFileFormat.h"
#include "files/GraphFiles.h"
#include "platform/Conversions.h"
#include "widgets/MessageBox.h"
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

    // Empty when the graph's ranges, units and tick steps are finite numbers in order.
    QString StateFault() const
    {
        const double values[] = {window.Xmin, window.Xmaks, window.Ymin, window.Ymaks,
                                 window.Xenh, window.Yenh, window.Xdeler, window.Ydeler};
        for (double value : values)
            if (!std::isfinite(value))
                return QStringLiteral("a range, unit or step that is not finite");
        if (!(window.Xmin < window.Xmaks && window.Ymin < window.Ymaks))
            return QStringLiteral("a range out of order: x from %1 to %2, y from %3 to %4")
                .arg(LocaleText(window.Xmin).c_str(), LocaleText(window.Xmaks).c_str(), LocaleText(window.Ymin).c_str(),
                     LocaleText(window.Ymaks).c_str());
        if (!(window.Xenh > 0 && window.Yenh > 0))
            return QStringLiteral("a unit that is not positive: %1 and %2")
                .arg(LocaleText(window.Xenh).c_str(), LocaleText(window.Yenh).c_str());
        return {};
    }

    QByteArray Saved(Hovedvindu& main, const QString& name)
    {
        if (!SaveGraphFile(main, folder.filePath(name), nullptr))
            return {};
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Empty when what the window holds, saved, opened in another window and saved again, gives
    // the same bytes. A window holding what the format cannot carry is refused with a message.
    // Opening redraws, and a redraw shows what it drew: a unit or sample count the graph cannot
    // be drawn with (left in its field by a refused dialog) is replaced by the one drawn, and the
    // exercise's point labels follow points edited but not yet drawn. Only those may differ, and
    // the file saved then must be a fixed point.
    QString RoundTripFault()
    {
        const qsizetype before = messages.size();
        const QByteArray first = Saved(window, "runde1.tvk");
        if (first.isEmpty())
            return messages.size() > before ? QString() : QStringLiteral("saving failed without a message");
        QByteArray expected = first;
        QByteArray again = Reopened("runde1.tvk", "runde2.tvk");
        if (again.isEmpty())
            return QStringLiteral("the saved file was not opened and saved again: ") + messages.value(messages.size() - 1);
        if (again != first && OnlyRedrawnFieldsDiffer(first, again)) {
            expected = again;
            again = Reopened("runde2.tvk", "runde3.tvk");
        }
        return again == expected ? QString()
                                 : QStringLiteral("saved, opened and saved again, the file differs:\n") +
                                       Differences(expected, again);
    }

    static bool OnlyRedrawnFieldsDiffer(const QByteArray& first, const QByteArray& second)
    {
        GraphFile redrawn = DecodeGraphFile(first);
        const GraphFile drawn = DecodeGraphFile(second);
        redrawn.axis.EnhetX = drawn.axis.EnhetX;
        redrawn.axis.EnhetY = drawn.axis.EnhetY;
        for (std::size_t k = 0; k < redrawn.functionSlots.size(); ++k)
            redrawn.functionSlots[k].AntPlott = drawn.functionSlots[k].AntPlott;
        const ExerciseRecord& e = drawn.exercise;
        redrawn.exercise.P0Caption = e.P0Caption;
        redrawn.exercise.P1Caption = e.P1Caption;
        redrawn.exercise.P0Left = e.P0Left;
        redrawn.exercise.P0Top = e.P0Top;
        redrawn.exercise.P1Left = e.P1Left;
        redrawn.exercise.P1Top = e.P1Top;
        return redrawn == drawn;
    }

    QByteArray Reopened(const QString& name, const QString& savedAs)
    {
        return OpenGraphFile(other, folder.filePath(name)) ? Saved(other, savedAs) : QByteArray();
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
