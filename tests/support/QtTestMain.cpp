// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#ifdef TAVIK_TEST_WIDGETS
#include "widgets/Question.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The suite needs no display: every window is drawn on Qt's offscreen platform.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Settings (the language, the recent files) go to a folder of this run's own, never to the
    // user's, and the programs the tests start speak Bokmål whatever the user's language; they
    // inherit both.
    const QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    setenv("LANGUAGE", "nb", 1);
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("Tavik"));
    TestApplication::setApplicationName(QStringLiteral("Tavik"));
    TestApplication::setApplicationVersion(QStringLiteral(TAVIK_VERSION));
    SubstituteFonts();
#ifdef TAVIK_TEST_WIDGETS
    // A question no test expected would wait for an answer for ever: it fails the test instead,
    // answered as Escape answers it.
    InterceptQuestions([](const Question& question) {
        ADD_FAILURE() << "a question nobody answers: " << question.text.toStdString();
        return question.escapeButton;
    });
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
