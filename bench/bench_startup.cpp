// SPDX-License-Identifier: GPL-3.0-or-later
// How long the program takes from its start to the first painted frame of its main window, over the
// same for a bare Qt main window with a menu bar, which this benchmark itself shows when started with
// --bare: the line "startup/bare-window: R". Both are started as child processes in turn, several
// times, with TAVIK_END_AT_FIRST_FRAME set so that each ends at its first frame, each start with
// empty settings and recovery folders of its own, so that no earlier session is offered back. The target is an R
// of at most 1.5.
#include "widgets/FirstFrame.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

extern char** environ;

namespace {

int ShowBareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"Fil", "Innstillinger", "Data", "Hjelpemidler"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Avslutt"));
    EndAtFirstFrameIfAsked(window);
    window.showMaximized();
    return QApplication::exec();
}

// Settings, recovery and runtime folders of the children's own, empty at the start.
std::filesystem::path UseFreshFolders()
{
    char folder[] = "/tmp/tavik-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    setenv("XDG_CONFIG_HOME", folder, 1);
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("XDG_RUNTIME_DIR", folder, 1);
    return folder;
}

// Milliseconds from the start of the program to its end at the first frame; exits the benchmark
// when the program fails or shows no frame within half a minute.
double TimeToFirstFrame(std::vector<std::string> arguments)
{
    const std::filesystem::path folders = UseFreshFolders();
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    auto ended = std::async(std::launch::async, [child] {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    });
    if (ended.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
        kill(child, SIGKILL);
        std::fprintf(stderr, "%s showed no frame within 30 s\n", argv[0]);
        std::exit(1);
    }
    const int status = ended.get();
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(folders);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed before its first frame\n", argv[0]);
        std::exit(1);
    }
    return milliseconds;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return ShowBareWindow(argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TAVIK_END_AT_FIRST_FRAME", "1", 1);
    // A failure shows in the exit status; the offscreen platform's notices would only bury the result.
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    constexpr int rounds = 11;
    std::vector<double> program, bare;
    // One start of each first, so that both find their libraries in memory.
    TimeToFirstFrame({TAVIK_PROGRAM});
    TimeToFirstFrame({argv[0], "--bare"});
    for (int round = 0; round < rounds; ++round) {
        program.push_back(TimeToFirstFrame({TAVIK_PROGRAM}));
        bare.push_back(TimeToFirstFrame({argv[0], "--bare"}));
    }
    std::printf("median of %d starts to the first frame: tavik %.1f ms, bare Qt main window %.1f ms\n", rounds,
                Median(program), Median(bare));
    std::printf("startup/bare-window: %.2f\n", Median(program) / Median(bare));
    return 0;
}
